#include "app/aboutdialog.h"

#include "app/reflection.h"
#include "app/windowplacement.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/textfit.h"
#include "platform/desktop/desktop.h"
#include "platform/errorroute.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace ql {

namespace {

const QString kTitle = QStringLiteral("Quiverleaf v.0.7.1 Beta");

const char16_t kChangeHistory[] = u"QVL 0.7.1 Beta\n"
                                  u"\n"
                                  u" Вторая публичная версия.\n"
                                  u"\n"
                                  u"Изменения:\n"
                                  u"\n"
                                  u"        Кардинальные изменения интерфейса программы.\n"
                                  u"        Кардинальные улучшения в работе программы.\n"
                                  u"        Теперь поддерживаются 4 метода растяжения изображений:\n"
                                  u"                        1.StretchBoth\n"
                                  u"                        2.TileHorz\n"
                                  u"                        3.TileVert\n"
                                  u"                        4.TileBoth\n"
                                  u"                и 1 метод цветовой заливки: Solid.\n"
                                  u"\n"
                                  u"Добавлено:\n"
                                  u"\n"
                                  u"        Визуальный индикатор загрузки скина.\n"
                                  u"        Визуальный просмотр элементов объектов.\n"
                                  u"        Возможность привязки объекта к центру.\n"
                                  u"        Возможность работы с параметрами каждого элемента объекта.\n"
                                  u"        Возможность работы с элементом Selected.\n"
                                  u"        Возможность работы с элементом EventArea.\n"
                                  u"        Возможность работы с элементом Background.\n"
                                  u"        Возможность изменять прозрачность для любого элемента\n"
                                  u"        любого объекта.\n"
                                  u"        Возможность сплошной заливки цветом элемента.\n"
                                  u"\n"
                                  u"Исправления:\n"
                                  u"\n"
                                  u"        Проблемы связанные с Unicode (Не тестировалось).\n"
                                  u"        Параметр кнопок - сервисный вызов.\n"
                                  u"        Проблемы с кнопками: \"DB++\" и \"О программе...\"\n"
                                  u"        Большое количество ошибок загрузки скина.\n"
                                  u"        Большое количество ошибок сохранения скина.\n"
                                  u"        Ошибки из-за неправильного создания элементов.\n"
                                  u"        Проблемы с неправильной прорисовкой элементов\n"
                                  u"        программы при определенных визуальных стилях ОС.\n"
                                  u"        Рабочую папку теперь можно изменять. =)\n"
                                  u"        Все проблемы возникавшие с изменением пространства\n"
                                  u"        списка контактов.\n"
                                  u"        Проблема не визуальной потери фокуса у компонента.\n"
                                  u"\n"
                                  u"Удалено:\n"
                                  u"\n"
                                  u"        Возможность редактировать объект контакт и всё, что с ним\n"
                                  u"        связано (будет реализовано в будущей версии).\n"
                                  u"\n"
                                  u"*************************************************************\n"
                                  u"\n"
                                  u"QVL 0.6.4 Beta\n"
                                  u"\n"
                                  u" Первая публичная версия.\n"
                                  u" Реализованы основные функции.";

const QColor kTitleColour(0x2b, 0x4f, 0x7e);

// An aspen leaf, the program's namesake, for the support page.
QImage leafPicture()
{
    QImage image(84, 84, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(QPen(QColor(0x6b, 0x4a, 0x2b), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 66), QPointF(44, 82));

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
    for (int i = 0; i < 3; ++i) {
        const qreal y = 24 + i * 13;
        p.drawLine(QPointF(42, y + 8), QPointF(42 - 16 + i * 3, y));
        p.drawLine(QPointF(42, y + 8), QPointF(42 + 16 - i * 3, y));
    }
    return image;
}

QGroupBox *centredGroup(const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setAlignment(Qt::AlignHCenter);
    return group;
}

QLabel *centredText(const char *objectName, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

const QString AboutDialog::ProjectPage = QStringLiteral("https://quiverleaf.example.org/");

AboutDialog::AboutDialog(Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_desktop(desktop)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("О программе..."));
    setAccessibleName(windowTitle());
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("AboutPages"));
    m_pages->setFixedSize(400, 217);
    m_pages->addWidget(buildPeoplePage());
    m_pages->addWidget(buildHistoryPage());
    m_pages->addWidget(buildSupportPage());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    QWidget *buttons = buildButtons();
    // The title and its reflection take what the pages and buttons leave.
    const QMargins margins = layout->contentsMargins();
    const int titleRoom = ClientHeight - margins.top() - margins.bottom() - 2 * layout->spacing() -
                          m_pages->height() - buttons->sizeHint().height();
    layout->addWidget(buildTitle(QSize(ClientWidth - margins.left() - margins.right(), titleRoom)));
    layout->addWidget(m_pages, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);
    for (QGroupBox *group : m_pages->findChildren<QGroupBox *>())
        keepCaptionWhole(group);
    nameForAccessibility(this);
}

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
    title->setPixmap(QPixmap::fromImage(withReflection(text, text.height() * 3 / 4, 0.4)));
    return title;
}

QWidget *AboutDialog::buildPeoplePage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("PeoplePage"));

    QGroupBox *author = centredGroup(QStringLiteral("Автор программы:"), page);
    auto *authorLayout = new QVBoxLayout(author);
    authorLayout->setContentsMargins(6, 2, 6, 4);
    authorLayout->addWidget(centredText("AuthorName", QStringLiteral("Команда Quiverleaf"), author));

    QGroupBox *testers = centredGroup(QStringLiteral("Группа тестеров:"), page);
    auto *testersList = new QPlainTextEdit(testers);
    testersList->setObjectName(QStringLiteral("TestersMemo"));
    testersList->setAccessibleName(testers->title());
    testersList->setReadOnly(true);
    testersList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    testersList->setPlainText(QStringLiteral("Команда Quiverleaf"));
    auto *testersLayout = new QVBoxLayout(testers);
    testersLayout->setContentsMargins(6, 2, 6, 6);
    testersLayout->addWidget(testersList);

    QGroupBox *thanks = centredGroup(QStringLiteral("Отдельное СПАСИБО за помощь:"), page);
    auto *thanksLayout = new QVBoxLayout(thanks);
    thanksLayout->setContentsMargins(6, 2, 6, 6);
    thanksLayout->addWidget(
        centredText("ThanksText",
                    QStringLiteral("Авторам скинов для Miranda IM,\n\n"
                                   "а также всем тем людям которые принимали участие в поиске ошибок и недочётов."),
                    thanks));

    auto *lower = new QHBoxLayout;
    lower->setSpacing(6);
    // Wide enough for a name on one line; the thanks wrap their words.
    testers->setFixedWidth(165);
    lower->addWidget(testers);
    lower->addWidget(thanks, 1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(author);
    layout->addLayout(lower, 1);
    return page;
}

QWidget *AboutDialog::buildHistoryPage()
{
    auto *history = new QPlainTextEdit(this);
    history->setObjectName(QStringLiteral("HistoryMemo"));
    history->setAccessibleName(QStringLiteral("История изменений"));
    history->setReadOnly(true);
    history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    history->setPlainText(QString::fromUtf16(kChangeHistory));
    return history;
}

QWidget *AboutDialog::buildSupportPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("SupportPage"));
    QGroupBox *group = centredGroup(QStringLiteral("Добровальная финансовая поддержка проекта QVL:"), page);

    QLabel *text = centredText("SupportText",
                               QStringLiteral("Как поддержать проект, рассказано на его странице. "
                                              "Щёлкните картинку, чтобы открыть страницу в браузере:\n\n") +
                                   ProjectPage,
                               group);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const QImage leaf = leafPicture();
    auto *picture = new QToolButton(group);
    picture->setObjectName(QStringLiteral("SupportPicture"));
    picture->setToolTip(ProjectPage);
    picture->setCursor(Qt::PointingHandCursor);
    picture->setAutoRaise(true);
    picture->setIcon(QPixmap::fromImage(withReflection(leaf, leaf.height() * 2 / 5)));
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

QWidget *AboutDialog::buildButtons()
{
    auto *bar = new QWidget(this);
    // The four captions are long for the box's width: smaller letters, and
    // page buttons just wide enough for their text; Ok takes what is left.
    QFont font = bar->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    bar->setFont(font);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // With a larger desktop font the four captions may still not fit.
    const QStringList captions = {QStringLiteral("Участники проекта..."), QStringLiteral("История изменений ..."),
                                  QStringLiteral("Поддержка ..."), QStringLiteral("Ok")};
    const int room = ClientWidth - 16 - 3 * row->spacing();
    const auto needed = [&captions](const QFont &f) {
        int sum = 0;
        for (const QString &caption : captions)
            sum += QFontMetrics(f).horizontalAdvance(caption) + 14;
        return sum;
    };
    while (needed(font) > room && font.pointSizeF() > 5)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    bar->setFont(font);
    const auto button = [&](const char *name, const QString &text) {
        auto *b = new QPushButton(text, bar);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    const auto fitted = [&](const char *name, const QString &text) {
        QPushButton *b = button(name, text);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(text) + 12);
        return b;
    };
    QPushButton *people = fitted("sButton2", QStringLiteral("Участники проекта..."));
    QPushButton *history = fitted("sButton3", QStringLiteral("История изменений ..."));
    QPushButton *support = fitted("sButton4", QStringLiteral("Поддержка ..."));
    QPushButton *ok = button("sButton1", QStringLiteral("Ok"));
    ok->setMinimumWidth(40);
    ok->setDefault(true);

    connect(people, &QPushButton::clicked, this, guarded([this] { showPage(1); }));
    connect(history, &QPushButton::clicked, this, guarded([this] { showPage(2); }));
    connect(support, &QPushButton::clicked, this, guarded([this] { showPage(3); }));
    connect(ok, &QPushButton::clicked, this, guarded([this] { accept(); }));
    return bar;
}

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

void AboutDialog::showPage(int page)
{
    m_pages->setCurrentIndex(page - 1);
}

void AboutDialog::openProjectPage()
{
    m_desktop.openUrl(ProjectPage);
}

} // namespace ql
