#pragma once

#include "app/aboutdialog.h"
#include "app/loadprogressdialog.h"
#include "app/mainwindow.h"
#include "app/previewpicturedialog.h"
#include "app/settingsdialog.h"
#include "graphic_dialog/graphicdialog.h"
#include "graphic_dialog/renamepicturedialog.h"
#include "model/element.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QtTest>

#include <functional>

// Shows every window and page of the program one after the other, each as a
// user meets it, and hands it to `visit` with a short name ("main-welcome",
// "graphic-picture", "about-history", ...). The main window must be shown, on
// its welcome page or, for a second tour, on its description page.
using WindowVisit = std::function<void(QWidget *window, const QString &name)>;

inline void settle(QWidget *window)
{
    if (window->layout())
        window->layout()->activate();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

inline void showAndVisit(QWidget *window, const QString &name, const WindowVisit &visit)
{
    settle(window);
    visit(window, name);
}

inline void clickButton(QWidget *root, const char *name)
{
    auto *button = root->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button && button->isVisible(), name);
    button->click();
}

inline void tourEveryWindow(ql::MainWindow *form, const WindowVisit &visit)
{
    // A second tour starts from the description page: the wizard has no way back to the welcome page.
    if (form->activePageName() == QStringLiteral("WelcomPage")) {
        showAndVisit(form, QStringLiteral("main-welcome"), visit);
        clickButton(form, "CreateSkinButton");
    }
    showAndVisit(form, QStringLiteral("main-description"), visit);
    clickButton(form, "NextButton");
    QCOMPARE(form->activePageName(), QStringLiteral("DevPage"));
    // A button in the skin: its slots, the selected one and the editor fields are filled.
    clickButton(form, "CheckBox_BTNClose");
    showAndVisit(form, QStringLiteral("main-design"), visit);
    clickButton(form, "NextButton");
    showAndVisit(form, QStringLiteral("main-save"), visit);

    ql::GraphicDialog *graphic = form->graphicDialog();
    graphic->open(ql::TElement(), 1, 0, QSize(25, 25));
    graphic->show();
    QVERIFY(QTest::qWaitForWindowExposed(graphic));
    auto *graphType = graphic->findChild<QComboBox *>(QStringLiteral("GraphType"));
    const QStringList typeNames = {QStringLiteral("none"), QStringLiteral("colour"), QStringLiteral("picture")};
    for (int type = graphType->count() - 1; type >= 0; --type) {
        graphType->setCurrentIndex(type);
        showAndVisit(graphic, QStringLiteral("graphic-") + typeNames.value(type), visit);
    }
    graphic->hide();

    auto *rename = graphic->findChild<ql::RenamePictureDialog *>();
    rename->setFileName(QStringLiteral("button-normal.png"));
    rename->setWorkFolder(form->state().workFolder);
    rename->show();
    QVERIFY(QTest::qWaitForWindowExposed(rename));
    showAndVisit(rename, QStringLiteral("rename"), visit);
    rename->hide();

    ql::SettingsDialog *settings = form->settingsDialog();
    settings->show();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    showAndVisit(settings, QStringLiteral("settings"), visit);
    settings->hide();

    ql::AboutDialog *about = form->aboutDialog();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QStringList aboutPages = {QStringLiteral("people"), QStringLiteral("history"), QStringLiteral("support")};
    for (int page = 1; page <= 3; ++page) {
        about->showPage(page);
        showAndVisit(about, QStringLiteral("about-") + aboutPages[page - 1], visit);
    }
    about->hide();

    ql::LoadProgressDialog *progress = form->progressDialog();
    progress->showProgress();
    progress->setMaximum(10);
    progress->setPosition(4);
    progress->setLabelText(ql::MainWindow::tr("Загрузка основных элементов окна…"));
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    showAndVisit(progress, QStringLiteral("progress"), visit);
    progress->hide();

    // Hidden, not closed: leaving the preview dialog ends the program.
    ql::PreviewPictureDialog *preview = form->previewDialog();
    preview->setSkinTitle(QStringLiteral("My New Skin"));
    preview->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview));
    showAndVisit(preview, QStringLiteral("preview"), visit);
    preview->hide();
}
