#include "app/appearance.h"
#include "app/translations.h"
#include "designer/designpage.h"
#include "mainwindowtest.h"
#include "windowtour.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

using namespace ql;

namespace {

QString shownText(QString text)
{
    // A mnemonic's ampersand is drawn as an underline, "&&" as one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

QString where(const QWidget *w)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// The room a label's text has: its contents less its margin and, for a
// framed label, the indent Qt puts on the side it is aligned to.
QRect labelRoom(const QLabel *l)
{
    QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = l->fontMetrics().horizontalAdvance(u'x') / 2;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (a & Qt::AlignTop)
            room.setTop(room.top() + indent);
        else if (a & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

void checkLabel(const QLabel *l, QStringList &faults)
{
    const QRect room = labelRoom(l);
    if (!l->pixmap().isNull()) {
        const QSize size = l->pixmap().deviceIndependentSize().toSize();
        if (!l->hasScaledContents() && (size.width() > room.width() || size.height() > room.height()))
            faults << QStringLiteral("%1: picture %2x%3 in %4x%5")
                          .arg(where(l))
                          .arg(size.width())
                          .arg(size.height())
                          .arg(room.width())
                          .arg(room.height());
        return;
    }
    QString text = l->text();
    if (text.isEmpty())
        return;
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
        return; // none of ours; rich text lays itself out
    if (l->buddy())
        text = shownText(text);
    const QFontMetrics fm = l->fontMetrics();
    if (l->wordWrap()) {
        const int needed = l->heightForWidth(l->width());
        if (needed > l->height())
            faults << QStringLiteral("%1: wrapped text needs %2 px of height, has %3")
                          .arg(where(l))
                          .arg(needed)
                          .arg(l->height());
        return;
    }
    const QStringList lines = text.split(u'\n');
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, fm.horizontalAdvance(line));
    const int height = fm.height() + (int(lines.size()) - 1) * fm.lineSpacing();
    if (widest > room.width() || height > room.height())
        faults << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                      .arg(where(l), lines.first())
                      .arg(widest)
                      .arg(height)
                      .arg(room.width())
                      .arg(room.height());
}

void checkButton(QAbstractButton *b, QStringList &faults)
{
    const QString text = shownText(b->text());
    if (text.isEmpty())
        return;
    const QFontMetrics fm = b->fontMetrics();
    int room = 0;
    int needed = fm.horizontalAdvance(text);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (qobject_cast<QCheckBox *>(b)) {
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width();
    } else if (qobject_cast<QRadioButton *>(b)) {
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b).width();
    } else if (qobject_cast<QPushButton *>(b)) {
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        if (!b->icon().isNull())
            needed += b->iconSize().width() + 4;
    } else if (auto *tool = qobject_cast<QToolButton *>(b)) {
        const bool textShown = tool->toolButtonStyle() != Qt::ToolButtonIconOnly || tool->icon().isNull();
        if (!textShown)
            return;
        room = b->contentsRect().width() - 6;
        if (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            needed += tool->iconSize().width() + 4;
    } else {
        room = b->contentsRect().width();
    }
    if (needed > room)
        faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where(b), text).arg(needed).arg(room);
    if (fm.height() > b->contentsRect().height())
        faults << QStringLiteral("%1: \"%2\" is %3 px high, has %4")
                      .arg(where(b), text)
                      .arg(fm.height())
                      .arg(b->contentsRect().height());
}

// Every entry fits the box, or the open list is wide enough for it and the
// entry carries its full text as a hint.
void checkCombo(QComboBox *box, bool lettersAsDesigned, QStringList &faults)
{
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    const int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width() - 2;
    const int listWidth = qMax(box->width(), box->view()->minimumWidth()) - 8;
    const QFontMetrics fm = box->fontMetrics();
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        int needed = fm.horizontalAdvance(text);
        if (!box->itemIcon(i).isNull())
            needed += box->iconSize().width() + 4;
        if (needed <= room)
            continue;
        if (needed <= listWidth && box->itemData(i, Qt::ToolTipRole).toString() == text)
            continue;
        faults << QStringLiteral("%1: entry \"%2\" needs %3 px, has %4").arg(where(box), text).arg(needed).arg(room);
    }
    // The closed box shows one entry whole, whichever is chosen: the widest
    // fits the room the style gives the text. The design page's lists stand
    // in columns of fixed width: there a list the author chooses from shows
    // the entry chosen now whole (a test chooses each in turn) while the
    // letters are the desktop's usual ones; the lists that only show (always
    // disabled), and every list with larger letters, show it in their hint.
    for (const QWidget *p = box; p != nullptr; p = p->parentWidget())
        if (p->objectName() == u"DevPage") {
            if (!lettersAsDesigned || !box->isEnabled()) {
                if (box->toolTip() != box->currentText())
                    faults << QStringLiteral("%1: no hint shows \"%2\"").arg(where(box), box->currentText());
                return;
            }
            if (const int needed = fm.horizontalAdvance(box->currentText()); needed > room)
                faults << QStringLiteral("%1: closed, \"%2\" needs %3 px, has %4")
                              .arg(where(box), box->currentText())
                              .arg(needed)
                              .arg(room);
            return;
        }
    int widest = 0;
    QString widestText;
    for (int i = 0; i < box->count(); ++i)
        if (const int width = fm.horizontalAdvance(box->itemText(i)); width > widest) {
            widest = width;
            widestText = box->itemText(i);
        }
    if (widest > room)
        faults << QStringLiteral("%1: closed, \"%2\" needs %3 px, has %4")
                      .arg(where(box), widestText)
                      .arg(widest)
                      .arg(room);
}

void checkGroupTitle(QGroupBox *group, QStringList &faults)
{
    if (group->title().isEmpty())
        return;
    const int needed = group->fontMetrics().horizontalAdvance(shownText(group->title())) + 8;
    if (needed > group->width())
        faults << QStringLiteral("%1: title \"%2\" needs %3 px, has %4")
                      .arg(where(group), group->title())
                      .arg(needed)
                      .arg(group->width());
}

// Push buttons side by side keep a gap between them.
void checkButtonSpacing(const QList<QPushButton *> &buttons, QStringList &faults)
{
    for (QPushButton *a : buttons)
        for (QPushButton *b : buttons) {
            if (a == b || a->window() != b->window())
                continue;
            const QRect ra(a->mapTo(a->window(), QPoint()), a->size());
            const QRect rb(b->mapTo(b->window(), QPoint()), b->size());
            const bool sameRow = ra.top() < rb.bottom() && rb.top() < ra.bottom();
            const int gap = rb.left() - ra.right() - 1;
            if (sameRow && ra.left() < rb.left() && gap < 4)
                faults << QStringLiteral("%1 and %2 are %3 px apart").arg(where(a), where(b)).arg(gap);
        }
}

// A text that sticks out of its parent is cut at the parent's edge.
void checkInsideParent(QWidget *w, QStringList &faults)
{
    QWidget *parent = w->parentWidget();
    if (!parent || w->isWindow())
        return;
    // The mock-up's pieces are placed by hand and cut at its edges on purpose;
    // what a layout places must stay inside.
    if (auto *label = qobject_cast<QLabel *>(w);
        label != nullptr && label->text().isEmpty() && (!parent->layout() || parent->layout()->indexOf(w) < 0))
        return;
    if (qobject_cast<QAbstractScrollArea *>(parent->parentWidget()))
        return; // a scrolled viewport shows part of its contents by design
    if (!parent->rect().contains(w->geometry()))
        faults << QStringLiteral("%1 sticks out of %2").arg(where(w), where(parent));
}

// A piece placed by hand in a group box stays inside the group's frame: past
// it, the frame cuts the piece off.
void checkInsideGroupFrame(QWidget *w, QStringList &faults)
{
    auto *group = qobject_cast<QGroupBox *>(w->parentWidget());
    if (!group || w->isWindow() || (group->layout() && group->layout()->indexOf(w) >= 0))
        return;
    const QRect inside = group->contentsRect();
    if (w->geometry().right() > inside.right() || w->geometry().left() < inside.left())
        faults << QStringLiteral("%1 crosses the frame of %2: %3..%4 in %5..%6")
                      .arg(where(w), where(group))
                      .arg(w->geometry().left())
                      .arg(w->geometry().right())
                      .arg(inside.left())
                      .arg(inside.right());
}

QStringList clippedTexts(QWidget *window, bool lettersAsDesigned)
{
    QStringList faults;
    QList<QPushButton *> pushButtons;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisible())
            continue;
        checkInsideGroupFrame(w, faults);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            checkLabel(label, faults);
            checkInsideParent(w, faults);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            checkButton(button, faults);
            checkInsideParent(w, faults);
            if (auto *push = qobject_cast<QPushButton *>(w))
                pushButtons << push;
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            checkCombo(combo, lettersAsDesigned, faults);
            checkInsideParent(w, faults);
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            checkGroupTitle(group, faults);
            checkInsideParent(w, faults);
        }
    }
    checkButtonSpacing(pushButtons, faults);
    return faults;
}

} // namespace

class TestClipping : public QObject, private MainWindowTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void nothingClipped_data();
    void nothingClipped();
    void designPageClipsNothing_data();
    void designPageClipsNothing();

private:
    // The look, language and letter size of the row, set before the first window.
    void startAsTheRowSays(const QString &look, double scale, const QString &language, const QByteArray &more = {});
    QFont m_font;
};

void TestClipping::initTestCase()
{
    m_font = QApplication::font();
}

void TestClipping::cleanup()
{
    stopMainWindow();
    QApplication::setFont(m_font);
    applyAppearance(appearanceNames().first());
    applyLanguage(RussianLanguage);
}

void TestClipping::nothingClipped_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("language");
    for (const QString &language : languageCodes())
        for (const QString &look : appearanceNames())
            for (double scale : {1.0, 1.25})
                QTest::addRow("%s %s %d%%", qPrintable(language), qPrintable(look), int(scale * 100))
                    << look << scale << language;
}

void TestClipping::nothingClipped()
{
    QFETCH(QString, look);
    QFETCH(double, scale);
    QFETCH(QString, language);

    // The look and the language come from the settings file and the font is set before the
    // first window, as on a desktop with larger letters.
    QFont font = m_font;
    font.setPointSizeF(m_font.pointSizeF() * scale);
    QApplication::setFont(font);
    makeProgramFolder();
    QFile settings(programFolder() + QStringLiteral("Settings.ops"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Main]\r\nSkin name=" + look.toLatin1() + "\r\n[Quiverleaf]\r\nLanguage=" + language.toLatin1() +
                   "\r\n");
    // The welcome page lists recent skins: a long name, and one gone since.
    const QString skin = m_dir->path() + QStringLiteral("/Очень длинное название скина для проверки.msf");
    QFile file(skin);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    settings.write(
        QStringLiteral("[Recent]\r\nSkin1=%1\r\nSkin2=%2/Старый скин.msf\r\n").arg(skin, m_dir->path()).toUtf8());
    settings.close();
    startMainWindow();
    for (const char *name : {"RecentSkinsTitle", "RecentSkin1", "RecentSkin2"})
        QVERIFY2(m_form->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);

    // QL_SCREENSHOTS names a folder that receives a picture of every window.
    const QString shots = qEnvironmentVariable("QL_SCREENSHOTS");
    QString lookTag = look == appearanceNames().first() ? QStringLiteral("standard") : QStringLiteral("office");
    if (language != RussianLanguage)
        lookTag = language + u'-' + lookTag;

    QStringList faults;
    tourEveryWindow(m_form.get(), [&](QWidget *window, const QString &name) {
        for (const QString &fault : clippedTexts(window, scale == 1.0))
            faults << name + QStringLiteral(": ") + fault;
        if (!shots.isEmpty() && scale == 1.0)
            QVERIFY(window->grab().save(QStringLiteral("%1/looks-%2-%3.png").arg(shots, lookTag, name)));
    });
    for (const QString &fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 %2, listed above").arg(faults.size()).arg(QStringLiteral("clipped texts"))));
    QVERIFY(m_shown.isEmpty());
}

void TestClipping::startAsTheRowSays(const QString &look, double scale, const QString &language, const QByteArray &more)
{
    QFont font = m_font;
    font.setPointSizeF(m_font.pointSizeF() * scale);
    QApplication::setFont(font);
    makeProgramFolder();
    QFile settings(programFolder() + QStringLiteral("Settings.ops"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Main]\r\nSkin name=" + look.toLatin1() + "\r\n[Quiverleaf]\r\nLanguage=" + language.toLatin1() +
                   "\r\n" + more);
    settings.close();
    startMainWindow();
}

void TestClipping::designPageClipsNothing_data()
{
    nothingClipped_data();
}

// What one tour of the windows does not show: a switch with all six slots,
// every entry of the binding box as the closed box shows it, and a picture
// built into the host in the information panel.
void TestClipping::designPageClipsNothing()
{
    QFETCH(QString, look);
    QFETCH(double, scale);
    QFETCH(QString, language);
    startAsTheRowSays(look, scale, language);
    // The host's default skin: its pictures are fragments of the atlas built into the host.
    const QString skin = m_dir->path() + QStringLiteral("/Default.msf");
    QVERIFY(QFile::copy(QStringLiteral(QL_TEST_FIXTURES "/default-spaced.msf"), skin));
    m_desktop.fileAnswers = {skin};
    click("LoadSkinButton");
    click("NextButton");
    QCOMPARE(m_form->activePageName(), QStringLiteral("DevPage"));

    QStringList faults;
    // QL_SCREENSHOTS names a folder that receives a picture of each state.
    const QString shots = qEnvironmentVariable("QL_SCREENSHOTS");
    const auto look_ = [&](const QString &state) {
        settle(m_form.get());
        for (const QString &fault : clippedTexts(m_form.get(), scale == 1.0))
            faults << state + QStringLiteral(": ") + fault;
        if (!shots.isEmpty())
            QVERIFY(m_form->grab().save(QStringLiteral("%1/design-%2-%3-%4-%5.png")
                                            .arg(shots, language, look.left(6))
                                            .arg(int(scale * 100))
                                            .arg(QString(state).replace(u' ', u'-').remove(u','))));
    };
    auto *selector = m_form->findChild<QComboBox *>(QStringLiteral("ObjectSelector"));
    selector->setCurrentIndex(selector->findText(QStringLiteral("StatusBarPanel")));
    m_form->designPage()->SelectCurrentObject();
    QVERIFY(m_form->findChild<QLabel *>(QStringLiteral("GraphTypeLabel"))->text().contains(u"Miranda"));
    look_(QStringLiteral("built-in picture"));

    m_form->findChild<QAbstractButton *>(QStringLiteral("CheckBox_BTNSound"))->setChecked(true);
    QVERIFY(m_form->findChild<QWidget *>(QStringLiteral("Picture6"))->isEnabled());
    auto *binding = m_form->findChild<QComboBox *>(QStringLiteral("BindingSelector"));
    for (int entry = 0; entry < binding->count(); ++entry) {
        binding->setCurrentIndex(entry);
        look_(QStringLiteral("switch, binding %1").arg(entry + 1));
    }
    for (const QString &fault : std::as_const(faults))
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 %2, listed above").arg(faults.size()).arg(QStringLiteral("clipped texts"))));
}

int main(int argc, char **argv)
{
    QuiverleafApplication app(argc, argv);
    TestClipping test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_clipping.moc"
