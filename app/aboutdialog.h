#pragma once

#include "app/accessiblerenaming.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace ql {

class Desktop;

// The about box: the program's title over three pages (the people, the
// change history, support) and the buttons that switch them. Made once at
// start-up; it keeps the page shown last.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 417;
    static constexpr int ClientHeight = 313;

    // The project's web page, opened by the picture of the support page.
    static const QString ProjectPage;

    explicit AboutDialog(Desktop &desktop, QWidget *parent = nullptr);

    // Modal, centred on the main window.
    void open();

    // 1 the people, 2 the change history, 3 support.
    int currentPage() const;
    void showPage(int page);

    void openProjectPage();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fitButtons();
    QWidget *buildTitle(QSize room);
    QWidget *buildPeoplePage();
    QWidget *buildHistoryPage();
    QWidget *buildSupportPage();
    QWidget *buildButtons();

    Desktop &m_desktop;
    QStackedWidget *m_pages = nullptr;
    QGroupBox *m_authorGroup = nullptr;
    QLabel *m_authorName = nullptr;
    QGroupBox *m_testersGroup = nullptr;
    QPlainTextEdit *m_testers = nullptr;
    QGroupBox *m_thanksGroup = nullptr;
    QLabel *m_thanks = nullptr;
    QPlainTextEdit *m_history = nullptr;
    QGroupBox *m_supportGroup = nullptr;
    QLabel *m_supportText = nullptr;
    QWidget *m_buttonBar = nullptr;
    QPushButton *m_peopleButton = nullptr;
    QPushButton *m_historyButton = nullptr;
    QPushButton *m_supportButton = nullptr;
    AccessibleRenaming m_naming;
};

} // namespace ql
