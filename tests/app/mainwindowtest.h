#pragma once

#include "app/errorhandler.h"
#include "app/mainwindow.h"
#include "platform/desktop/fakedesktop.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
        m_form = std::make_unique<ql::MainWindow>(ql::Environment{programFolder(), QStringLiteral("/usr/bin")}, m_desktop);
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

    std::unique_ptr<QTemporaryDir> m_dir;
    ql::FakeDesktop m_desktop;
    std::unique_ptr<ql::MainWindow> m_form;
    QStringList m_shown;
};
