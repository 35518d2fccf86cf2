#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace ql {

// The description page: what the skin file's description section holds,
// and the work-folder group.
class DescriptionPage : public QWidget {
    Q_OBJECT
public:
    explicit DescriptionPage(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr; // Name
    QLineEdit *Edit2 = nullptr; // SubStyle
    QLineEdit *Edit3 = nullptr; // Author
    QLineEdit *Edit4 = nullptr; // Contact
    QLineEdit *Edit5 = nullptr; // URL
    QLineEdit *SkinFolderPach = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *SkinInfoButton = nullptr;
    QLineEdit *WorkDirEdit = nullptr;
    QToolButton *ShowWorkDirButton = nullptr;
    QToolButton *ResetWorkDirButton = nullptr;
    QToolButton *ChangeWorkDirButton = nullptr;

    static const QString StandardWorkDirText;

private:
    QWidget *buildDescription();
    QWidget *buildTechnical();
};

// The sample information window's text: parts joined with LF CR.
QString skinInfoText(const QString &name, const QString &description, const QString &author, const QString &email,
                     const QString &url);

} // namespace ql
