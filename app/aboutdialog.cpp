/*
 * Builds the about box at one fixed size: a drawn title, a stack of three pages and a row of four
 * buttons. The build functions make the widgets mostly without captions, and retranslate fills
 * these in, both at the end of the constructor and after a language change. Once the texts stand,
 * it fits the button letters, has the group captions fitted again and gives the accessible names,
 * since these steps work from the finished captions. Clicks switch the page in the stack, close
 * the box or hand the project's address to the desktop.
 */
#include "app/aboutdialog.h"

#include "app/reflection.h"
#include "app/windowplacement.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/textfit.h"
#include "platform/errorroute.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ql {

namespace {

// Not passed through tr: the title is drawn into a picture once, in buildTitle, and retranslate
// does not draw it again.
const QString kTitle = QStringLiteral("Quiverleaf v.0.7.1 Beta");

// Read where it is shown, so that it follows the language.
const char kChangeHistory[] =
    QT_TRANSLATE_NOOP("ql::AboutDialog", "QVL 0.7.1 Beta\n"
                                         "\n"
                                         " Вторая публичная версия.\n"
                                         "\n"
                                         "Изменения:\n"
                                         "\n"
                                         "        Кардинальные изменения интерфейса программы.\n"
                                         "        Кардинальные улучшения в работе программы.\n"
                                         "        Теперь поддерживаются 4 метода растяжения изображений:\n"
                                         "                        1.StretchBoth\n"
                                         "                        2.TileHorz\n"
                                         "                        3.TileVert\n"
                                         "                        4.TileBoth\n"
                                         "                и 1 метод цветовой заливки: Solid.\n"
                                         "\n"
                                         "Добавлено:\n"
                                         "\n"
                                         "        Визуальный индикатор загрузки скина.\n"
                                         "        Визуальный просмотр элементов объектов.\n"
                                         "        Возможность привязки объекта к центру.\n"
                                         "        Возможность работы с параметрами каждого элемента объекта.\n"
                                         "        Возможность работы с элементом Selected.\n"
                                         "        Возможность работы с элементом EventArea.\n"
                                         "        Возможность работы с элементом Background.\n"
                                         "        Возможность изменять прозрачность для любого элемента\n"
                                         "        любого объекта.\n"
                                         "        Возможность сплошной заливки цветом элемента.\n"
                                         "\n"
                                         "Исправления:\n"
                                         "\n"
                                         "        Проблемы связанные с Unicode (Не тестировалось).\n"
                                         "        Параметр кнопок - сервисный вызов.\n"
                                         "        Проблемы с кнопками: \"DB++\" и \"О программе...\"\n"
                                         "        Большое количество ошибок загрузки скина.\n"
                                         "        Большое количество ошибок сохранения скина.\n"
                                         "        Ошибки из-за неправильного создания элементов.\n"
                                         "        Проблемы с неправильной прорисовкой элементов\n"
                                         "        программы при определенных визуальных стилях ОС.\n"
                                         "        Рабочую папку теперь можно изменять. =)\n"
                                         "        Все проблемы возникавшие с изменением пространства\n"
                                         "        списка контактов.\n"
                                         "        Проблема не визуальной потери фокуса у компонента.\n"
                                         "\n"
                                         "Удалено:\n"
                                         "\n"
                                         "        Возможность редактировать объект контакт и всё, что с ним\n"
                                         "        связано (будет реализовано в будущей версии).\n"
                                         "\n"
                                         "*************************************************************\n"
                                         "\n"
                                         "QVL 0.6.4 Beta\n"
                                         "\n"
                                         " Первая публичная версия.\n"
                                         " Реализованы основные функции.");

const QColor kTitleColour(0x2b, 0x4f, 0x7e);

// An aspen leaf, the program's namesake, for the support page.
QImage leafPicture()
{
    // A new QImage has undefined pixels, so it is cleared first; what the drawing leaves uncovered
    // stays see-through.
    QImage image(84, 84, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The stalk comes first, so that the leaf painted after it covers the stalk's upper end.
    p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 66), QPointF(44, 82));

    // Two curves run down the right edge and two come back up the left. Each left point mirrors a
    // right one about x = 42, as 70 and 14 do (42 + 28 and 42 - 28), so a change on one side needs
    // the same on the other.
    QPainterPath leaf;
    leaf.moveTo(42, 4);
    leaf.cubicTo(62, 14, 80, 36, 70, 54);
    leaf.cubicTo(63, 66, 50, 68, 42, 66);
    leaf.cubicTo(34, 68, 21, 66, 14, 54);
    leaf.cubicTo(4, 36, 22, 14, 42, 4);
    QLinearGradient green(0, 4, 0, 68);
    green.setColorAt(0, QColor(0x9c, 0xd1, 0x5a));
    green.setColorAt(1, QColor(0x3f, 0x8a, 0x2e));
    p.setPen(QPen(QColor(0x2f, 0x6b, 0x22), 1.5));
    p.setBrush(green);
    p.drawPath(leaf);

    p.setPen(QPen(QColor(0xe8, 0xf4, 0xd8, 200), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 10), QPointF(42, 64));
    // Three pairs of side veins, each starting 8 below its tips and shorter than the pair above.
    // For i = 0 they run from (42, 32) to x 26 and 58 at y 24; for i = 2 from (42, 58) to x 32 and
    // 52 at y 50.
    for (int i = 0; i < 3; ++i) {
        const qreal y = 24 + i * 13;
        p.drawLine(QPointF(42, y + 8), QPointF(42 - 16 + i * 3, y));
        p.drawLine(QPointF(42, y + 8), QPointF(42 + 16 - i * 3, y));
    }
    return image;
}

// The caption stays empty here, because retranslate sets it, the first time as well as later.
QGroupBox *centredGroup(QWidget *parent)
{
    auto *group = new QGroupBox(parent);
    group->setAlignment(Qt::AlignHCenter);
    return group;
}

// Words wrap because the box cannot grow: a longer translation has to take more lines instead of
// more width.
QLabel *centredText(const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

const QString AboutDialog::ProjectPage = QStringLiteral("https://quiverleaf.example.org/");

// CustomizeWindowHint drops the default window buttons and only the title bar is asked for, so the
// box is left by Ok or Escape. The desktop is kept as a reference and has to outlive the dialog.
AboutDialog::AboutDialog(Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_desktop(desktop)
{
    setObjectName(QStringLiteral("Form4"));
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("AboutPages"));
    m_pages->setFixedSize(400, 217);
    // The order of these three calls sets the page numbers: stack index 0 is page 1 for showPage,
    // currentPage and the button handlers.
    m_pages->addWidget(buildPeoplePage());
    m_pages->addWidget(buildHistoryPage());
    m_pages->addWidget(buildSupportPage());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    // Made before the title although it stands below it, because the title's room depends on the
    // height of the bar.
    QWidget *buttons = buildButtons();
    // The title and its reflection take what the pages and buttons leave.
    const QMargins margins = layout->contentsMargins();
    // The fixed parts leave 313 - 4 - 8 - 2 * 4 - 217 = 76 pixels for the title and the buttons. A
    // bar that asks for 24 leaves 52 for the title.
    const int titleRoom = ClientHeight - margins.top() - margins.bottom() - 2 * layout->spacing() - m_pages->height() -
                          buttons->sizeHint().height();
    layout->addWidget(buildTitle(QSize(ClientWidth - margins.left() - margins.right(), titleRoom)));
    layout->addWidget(m_pages, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);
    // addWidget has made the pages children of the stack by now, so this search finds the groups
    // inside them.
    for (QGroupBox *group : m_pages->findChildren<QGroupBox *>())
        keepCaptionWhole(group);
    // Must come after all build functions, since it uses the label, group and button pointers they
    // store.
    retranslate();
}

// Safe to repeat: each text is set whole and nothing is added to the former one. A new caption
// belongs here and not in a build function, or it would keep the language it was made in.
void AboutDialog::retranslate()
{
    setWindowTitle(tr("О программе..."));
    setAccessibleName(windowTitle());
    m_authorGroup->setTitle(tr("Автор программы:"));
    m_authorName->setText(tr("Команда Quiverleaf"));
    m_testersGroup->setTitle(tr("Группа тестеров:"));
    // Taken from the group's caption, so it follows the line that sets that caption. Being set
    // before the naming at the end, it counts as the window's own name and is not replaced there.
    m_testers->setAccessibleName(m_testersGroup->title());
    m_testers->setPlainText(tr("Команда Quiverleaf"));
    m_thanksGroup->setTitle(tr("Отдельное СПАСИБО за помощь:"));
    m_thanks->setText(tr("Авторам скинов для Miranda IM,\n\n"
                         "а также всем тем людям которые принимали участие в поиске ошибок и недочётов."));
    m_history->setAccessibleName(tr("История изменений"));
    // The text is marked under this class's context, the one tr searches here. A changed source
    // text no longer matches its old translation and is shown untranslated.
    m_history->setPlainText(tr(kChangeHistory));
    m_supportGroup->setTitle(tr("Добровальная финансовая поддержка проекта QVL:"));
    // The address is joined on after tr, so translations do not contain it and need no change when
    // it changes.
    m_supportText->setText(tr("Как поддержать проект, рассказано на его странице. "
                              "Щёлкните картинку, чтобы открыть страницу в браузере:\n\n") +
                           ProjectPage);
    m_peopleButton->setText(tr("Участники проекта..."));
    m_historyButton->setText(tr("История изменений ..."));
    m_supportButton->setText(tr("Поддержка ..."));
    // Measures the captions, so it has to follow the three setText calls above.
    fitButtons();
    // The captions are fitted to their room on a resize: a new text is fitted so too.
    for (QGroupBox *group : m_pages->findChildren<QGroupBox *>()) {
        // Old and new size are the same: nothing moves, only the handling of a resize runs.
        // sendEvent returns after delivery, so an event on the stack is enough.
        QResizeEvent resize(group->size(), group->size());
        QCoreApplication::sendEvent(group, &resize);
    }
    // Last, because the names are given anew from the captions set above.
    m_naming.name(this);
}

void AboutDialog::changeEvent(QEvent *event)
{
    // Other kinds of change go straight to the base class; it gets the language change too, once
    // the texts are new.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Draws the title at 1.9 times the dialog's font and shrinks it by half a point until picture and
// reflection fit the room. With 52 pixels of height, a text 31 high needs 31 + 23 = 54 and is
// drawn again, while one of 30 needs 30 + 22 = 52 and stays. At 6 points or less the loop ends
// even if the title is still too large.
QWidget *AboutDialog::buildTitle(QSize room)
{
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 1.9);
    font.setBold(true);
    QImage text = textPicture(kTitle, font, kTitleColour);
    // Drawn whole: smaller letters where a larger desktop font leaves less room.
    while ((text.height() + text.height() * 3 / 4 > room.height() || text.width() > room.width()) &&
           font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        text = textPicture(kTitle, font, kTitleColour);
    }

    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("AboutTitle"));
    title->setAccessibleName(kTitle);
    title->setAlignment(Qt::AlignCenter);
    // The reflection's height must be the same three quarters that the loop above reckons with, or
    // the fit no longer holds.
    title->setPixmap(QPixmap::fromImage(withReflection(text, text.height() * 3 / 4, 0.4)));
    return title;
}

// The author's group lies across the top; the testers and the thanks share the row below, which
// gets the spare height through its stretch of 1.
QWidget *AboutDialog::buildPeoplePage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("PeoplePage"));

    QGroupBox *author = m_authorGroup = centredGroup(page);
    auto *authorLayout = new QVBoxLayout(author);
    authorLayout->setContentsMargins(6, 2, 6, 4);
    m_authorName = centredText("AuthorName", author);
    authorLayout->addWidget(m_authorName);

    QGroupBox *testers = m_testersGroup = centredGroup(page);
    auto *testersList = m_testers = new QPlainTextEdit(testers);
    testersList->setObjectName(QStringLiteral("TestersMemo"));
    testersList->setReadOnly(true);
    testersList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *testersLayout = new QVBoxLayout(testers);
    testersLayout->setContentsMargins(6, 2, 6, 6);
    testersLayout->addWidget(testersList);

    QGroupBox *thanks = m_thanksGroup = centredGroup(page);
    auto *thanksLayout = new QVBoxLayout(thanks);
    thanksLayout->setContentsMargins(6, 2, 6, 6);
    m_thanks = centredText("ThanksText", thanks);
    thanksLayout->addWidget(m_thanks);

    auto *lower = new QHBoxLayout;
    lower->setSpacing(6);
    // Wide enough for a name on one line; the thanks wrap their words.
    testers->setFixedWidth(165);
    lower->addWidget(testers);
    // The stretch gives the thanks the rest of the row: 400 - 165 - 6 = 229 pixels.
    lower->addWidget(thanks, 1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(author);
    layout->addLayout(lower, 1);
    return page;
}

// The text field is itself the page, with no widget around it, so it fills the whole stack.
QWidget *AboutDialog::buildHistoryPage()
{
    m_history = new QPlainTextEdit(this);
    m_history->setObjectName(QStringLiteral("HistoryMemo"));
    m_history->setReadOnly(true);
    m_history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return m_history;
}

// One address constant serves the text, the tooltip and the click, so the three cannot differ.
QWidget *AboutDialog::buildSupportPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("SupportPage"));
    QGroupBox *group = m_supportGroup = centredGroup(page);

    QLabel *text = m_supportText = centredText("SupportText", group);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QImage leaf = leafPicture();
    auto *picture = new QToolButton(group);
    picture->setObjectName(QStringLiteral("SupportPicture"));
    picture->setToolTip(ProjectPage);
    picture->setCursor(Qt::PointingHandCursor);
    picture->setAutoRaise(true);
    picture->setIcon(QPixmap::fromImage(withReflection(leaf, leaf.height() * 2 / 5)));
    // Allows for the leaf and the reflection strip of the line above: 84 wide and 84 + 33 = 117
    // high. Both lines need the same fraction, or the picture is scaled or gets an empty edge.
    picture->setIconSize(QSize(leaf.width(), leaf.height() + leaf.height() * 2 / 5));
    connect(picture, &QToolButton::clicked, this, guarded(this, &AboutDialog::openProjectPage));

    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(8, 4, 8, 8);
    row->addWidget(text, 1);
    row->addWidget(picture);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    return page;
}

// The smaller font is set before the buttons are made, so that the height the constructor asks of
// the bar is already that of small letters. The page buttons still have no captions here; their
// widths come later, from fitButtons.
QWidget *AboutDialog::buildButtons()
{
    m_buttonBar = new QWidget(this);
    QFont font = m_buttonBar->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    m_buttonBar->setFont(font);
    auto *row = new QHBoxLayout(m_buttonBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Buttons stand from left to right in the order of the calls, so Ok, made last, is at the
    // right end.
    const auto button = [&](const char *name) {
        auto *b = new QPushButton(m_buttonBar);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    m_peopleButton = button("sButton2");
    m_historyButton = button("sButton3");
    m_supportButton = button("sButton4");
    QPushButton *ok = button("sButton1");
    ok->setText(QStringLiteral("Ok"));
    ok->setMinimumWidth(40);
    // Enter presses Ok as long as no other button has the focus.
    ok->setDefault(true);

    // The numbers are those of showPage, which count from 1 in the order the constructor added the
    // pages.
    connect(m_peopleButton, &QPushButton::clicked, this, guarded([this] { showPage(1); }));
    connect(m_historyButton, &QPushButton::clicked, this, guarded([this] { showPage(2); }));
    connect(m_supportButton, &QPushButton::clicked, this, guarded([this] { showPage(3); }));
    connect(ok, &QPushButton::clicked, this, guarded([this] { accept(); }));
    return m_buttonBar;
}

// The four captions are long for the box's width: smaller letters, and page
// buttons just wide enough for their text; Ok takes what is left.
void AboutDialog::fitButtons()
{
    // Starts from the dialog's font and not from the bar's, which the last call may have made
    // smaller. Repeated language changes thus begin at the same size, and a shorter language gets
    // its larger letters back.
    QFont font = this->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    const QList<QPushButton *> pageButtons = {m_peopleButton, m_historyButton, m_supportButton};
    // With a larger desktop font or a longer language the four captions may still not fit.
    const int room = ClientWidth - 16 - 3 * m_buttonBar->layout()->spacing();
    // Reckons 14 pixels beside each text, while the widths set below add only 12: the 2 spared on
    // each page button go to Ok.
    const auto needed = [&pageButtons](const QFont &f) {
        int sum = QFontMetrics(f).horizontalAdvance(QStringLiteral("Ok")) + 14;
        for (const QPushButton *b : pageButtons)
            sum += QFontMetrics(f).horizontalAdvance(b->text()) + 14;
        return sum;
    };
    // The room is 417 - 16 - 3 * 6 = 383 pixels. A 10 point dialog font starts at 8.5 and goes
    // down by quarters; at 5 or less the loop stops, whether the captions fit or not.
    while (needed(font) > room && font.pointSizeF() > 5)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    // On each button too: under a style sheet a made button does not take its parent's new font.
    m_buttonBar->setFont(font);
    for (QPushButton *b : m_buttonBar->findChildren<QPushButton *>())
        b->setFont(font);
    // Comes after the fonts are set, because each button is measured with its own font.
    for (QPushButton *b : pageButtons)
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 12);
}

// Returns at once and runs no event loop of its own; setModal in the constructor is what blocks
// the other windows. The box is placed before it is shown, so that it does not jump.
void AboutDialog::open()
{
    centreOverOwner(this);
    show();
    activateWindow();
}

int AboutDialog::currentPage() const
{
    return m_pages->currentIndex() + 1;
}

// Page 2 is stack index 1. The stack ignores an index it has no widget for, so a number outside 1
// to 3 leaves the page as it is.
void AboutDialog::showPage(int page)
{
    m_pages->setCurrentIndex(page - 1);
}

void AboutDialog::openProjectPage()
{
    m_desktop.openUrl(ProjectPage);
}

} // namespace ql
