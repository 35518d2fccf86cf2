#pragma once

// For the tests that switch the program's language: every text a window
// gives a person, and the English of the design page and the graphic dialog
// built from their part of the translations.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTranslator>
#include <QWidget>

namespace ql::testing {

// Captions, hints, titles, list entries, menu items and accessible names
// under `root`, its own included, each with where it is shown.
inline QStringList shownTexts(QWidget *root)
{
    QStringList texts;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        const QString where =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        const auto add = [&](const char *what, const QString &text) {
            if (!text.isEmpty())
                texts << where + u' ' + QLatin1String(what) + QStringLiteral(": ") + text;
        };
        add("hint", w->toolTip());
        add("accessible name", w->accessibleName());
        if (w->isWindow())
            add("title", w->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(w))
            add("text", label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            add("text", button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            add("title", group->title());
        else if (auto *box = qobject_cast<QComboBox *>(w)) {
            add("current", box->currentText());
            for (int i = 0; i < box->count(); ++i) {
                add("item", box->itemText(i));
                add("item hint", box->itemData(i, Qt::ToolTipRole).toString());
            }
        }
        for (QAction *action : w->actions()) {
            add("action", action->text());
            add("action hint", action->toolTip());
        }
    }
    return texts;
}

inline QStringList withCyrillic(const QStringList &texts)
{
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (const QString &text : texts)
        if (cyrillic.match(text).hasMatch())
            found << text;
    return found;
}

// Delivers the LanguageChange that Qt posts to every window.
inline void settleLanguage()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

// English while it lives, from translations/quiverleaf_en.ts (QL_DESIGN_QM).
class DesignEnglish {
public:
    DesignEnglish()
    {
        m_loaded = m_translator.load(QStringLiteral(QL_DESIGN_QM));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
        settleLanguage();
    }
    ~DesignEnglish()
    {
        QCoreApplication::removeTranslator(&m_translator);
        settleLanguage();
    }
    DesignEnglish(const DesignEnglish &) = delete;
    DesignEnglish &operator=(const DesignEnglish &) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// The rows of a check made at the usual font size and at 125 %, each in
// Russian and in English: columns "scale" and "english".
inline void addScaleAndLanguageRows()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("english");
    for (double scale : {1.0, 1.25})
        for (bool english : {false, true})
            QTest::addRow("%d%%%s", int(scale * 100), english ? " english" : "") << scale << english;
}

// The application's font scaled while it lives; the usual one comes back
// even when a check fails early.
class ScaledAppFont {
public:
    explicit ScaledAppFont(double scale) : m_base(QApplication::font()), m_font(m_base)
    {
        m_font.setPointSizeF(m_base.pointSizeF() * scale);
        QApplication::setFont(m_font);
    }
    ~ScaledAppFont() { QApplication::setFont(m_base); }
    ScaledAppFont(const ScaledAppFont &) = delete;
    ScaledAppFont &operator=(const ScaledAppFont &) = delete;

    const QFont &font() const { return m_font; }

private:
    QFont m_base;
    QFont m_font;
};

} // namespace ql::testing
