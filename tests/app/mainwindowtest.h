#pragma once

#include "app/errorhandler.h"
#include "app/mainwindow.h"
#include "app/savepage.h"
#include "platform/desktop/fakedesktop.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace qltest {

inline void savePng(const QString &path, Qt::GlobalColor colour, QSize size = QSize(10, 6))
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path));
}

} // namespace qltest

// The main window in a program folder of its own over the scripted desktop;
// what the error handler would show is collected in m_shown.
class MainWindowTest {
protected:
    // Settings.ops may be written into the program folder before the start.
    void makeProgramFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(programFolder()));
        m_desktop = ql::FakeDesktop();
        m_shown.clear();
    }
    QString programFolder() const { return m_dir->path() + QStringLiteral("/E/"); }

    void startMainWindow()
    {
        static_cast<ql::QuiverleafApplication *>(qApp)->setErrorSink([this](const QString &m) { m_shown << m; });
        m_form =
            std::make_unique<ql::MainWindow>(ql::Environment{programFolder(), QStringLiteral("/usr/bin")}, m_desktop);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void stopMainWindow()
    {
        m_form.reset();
        m_dir.reset();
    }

    // A visible button of the main window or of `root`, clicked as a user would.
    void click(const char *name) { clickIn(m_form.get(), name); }
    static void clickIn(QWidget *root, const char *name)
    {
        auto *button = root->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QVERIFY2(button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Load the skin file at `path` and enter its design page.
    void designLoadedSkin(const QString &path)
    {
        m_desktop.fileAnswers = {path};
        click("LoadSkinButton");
        click("NextButton");
        QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));
    }

    // From the design page: save into `target` typed into the path box.
    void saveInto(const QString &target, const QString &name = QStringLiteral("Skin One"),
                  ql::Desktop::Answer answer = ql::Desktop::Answer::Dismissed)
    {
        using ql::Desktop;
        click("NextButton");
        QCOMPARE(m_form->activePageName(), QStringLiteral("SavePage"));
        m_form->findChild<QLineEdit *>("SaveSkinName")->setText(name);
        // Typed, without Return: the path the user sees is the path used.
        m_form->savePage()->findChild<QLineEdit *>("ShellComboBox1")->setText(QDir::toNativeSeparators(target));
        // Over an existing skin file the author is asked first, and replaces it.
        const QString file = QDir(target).filePath(name + QStringLiteral(".msf"));
        m_desktop.askAnswers = QFileInfo(file).isFile() ? QList<Desktop::Answer>{Desktop::Answer::First, answer}
                                                        : QList<Desktop::Answer>{answer};
        click("SaveButton");
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    ql::FakeDesktop m_desktop;
    std::unique_ptr<ql::MainWindow> m_form;
    QStringList m_shown;
};
