#pragma once

#include "app/appstate.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace ql {

class Desktop;
class DesignPage;
class DescriptionPage;
class WorkingSetTrimmer;
class SavePage;
class LoadProgressDialog;
class SettingsDialog;
class AboutDialog;
class PreviewPictureDialog;
class GraphicDialog;
struct SkinWriterInput;

// The main window: the four wizard pages over the command bar. Owns the
// application state for the whole run.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 840;
    static constexpr int ClientHeight = 558;

    MainWindow(const Environment &env, Desktop &desktop, QWidget *parent = nullptr);
    ~MainWindow() override;

    AppState &state() { return m_state; }
    const AppState &state() const { return m_state; }

    QString settingsPath() const;

    WorkingSetTrimmer *workingSetTrimmer() const { return m_trimmer; }
    // The pages past the welcome page and the dialogs are built on first use,
    // so that the window comes up at once; each of these builds its own.
    LoadProgressDialog *progressDialog();
    DesignPage *designPage();
    DescriptionPage *descriptionPage();
    SavePage *savePage();
    PreviewPictureDialog *previewDialog();
    GraphicDialog *graphicDialog();
    SettingsDialog *settingsDialog();
    AboutDialog *aboutDialog();

    // The local time a save stamps into the skin file.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // "WelcomPage", "InfoPage", "DevPage" or "SavePage".
    QString activePageName() const;

    // The close handler's work; runs once.
    void Shutdown();

    void createNewSkin();
    void chooseSkinToLoad();
    // Loads `path` as "Загрузить!" does once the file is chosen.
    void openSkin(const QString &path);
    // The program's arguments: the first names a skin to open.
    void openArguments(const QStringList &arguments);
    void goNext();
    void goBack();
    void saveSkin();
    void openSettings();
    void openAbout();
    void closeProgram();
    void showSkinInfoSample();
    void showWorkFolderInFileManager();
    void resetWorkFolder();
    // The second click on a picture slot: edit that slot's element.
    // With `dropped`, the picture file dropped on the slot is imported first.
    void openGraphicDialog(int slot, const QString &dropped = QString());

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void formCreate();
    void retranslate();
    QWidget *buildWelcomePage(QWidget *parent);
    // The command bar's line naming the page shown.
    void showPageStatus();
    void buildPages();
    void addPage(QWidget *page);
    void buildCommandBar();
    void setActivePage(QWidget *page);
    SkinWriterInput writerInput();
    // The pictures the lines a save of the loaded skin would carry over name.
    QStringList carriedPictureNames();
    // Turns the loaded skin file into the design page's objects.
    void runLoadSequence();
    void applyPageState();
    void buildRecentSkins();
    void rememberRecentSkin(const QString &path);
    void showRecentSkins();
    void centreOnScreen();
    // The design as it stands counts as saved: after a save or a load.
    void markDesignSaved();
    bool hasUnsavedDesign();
    // An edit still in the page's fields becomes a command of its own.
    void commitPendingEdit();
    bool readyForHistory();
    void undoEdit();
    void redoEdit();
    void showUndoState();
    // Text the program itself put into the description page is no edit.
    void takeDescriptionAsIs();

    AppState m_state;
    Desktop &m_desktop;
    WorkingSetTrimmer *m_trimmer = nullptr;
    bool m_shutDown = false;
    bool m_designStarted = false;   // a skin is being designed: its changes can be unsaved
    QString m_recoveredSaves;       // what opening the loaded skin's folder finished or rolled back
    QStringList m_previewSnapshots; // mock-up pictures the preview dialog wrote after a save

    QStackedWidget *m_notebook = nullptr;
    QWidget *m_welcomePage = nullptr;
    DescriptionPage *m_descriptionPage = nullptr;
    DesignPage *m_designPage = nullptr;
    SavePage *m_savePage = nullptr;

    QLabel *m_welcomeTitle = nullptr;
    QLabel *m_welcomeText = nullptr;
    QLabel *m_recentTitle = nullptr;
    QWidget *m_recentSkins = nullptr;
    QList<QToolButton *> m_recentButtons;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_fileNameLabel = nullptr;
    QLineEdit *m_saveSkinName = nullptr;
    QToolButton *m_settingsButton = nullptr;
    QToolButton *m_aboutButton = nullptr;
    QToolButton *m_createSkinButton = nullptr;
    QToolButton *m_returnButton = nullptr;
    QToolButton *m_loadSkinButton = nullptr;
    QToolButton *m_nextButton = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_closeButton = nullptr;
    QToolButton *m_undoButton = nullptr;
    QToolButton *m_redoButton = nullptr;

    LoadProgressDialog *m_progressDialog = nullptr;
    PreviewPictureDialog *m_previewDialog = nullptr;
    GraphicDialog *m_graphicDialog = nullptr;
    SettingsDialog *m_settingsDialog = nullptr;
    AboutDialog *m_aboutDialog = nullptr;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};

} // namespace ql
