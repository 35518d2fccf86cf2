/*
 * Builds the modal form that edits an element's graphics: the properties on the left, the picture
 * with its guides and fragment frame on the right. The constructor makes the widgets without
 * translated words, connects them, then lets retranslate() fill in the texts and fit the form to
 * them. The two halves share no layout, so fitWidth() places them and fitHeight(), which uses its
 * results, sets the height. User input reaches the form's handlers through the connections made in
 * connectEvents(). Margin fields and guide lines are kept in two arrays indexed by side.
 */
#include "graphic_dialog/graphicdialog.h"

#include "graphic_dialog/colorbutton.h"
#include "graphic_dialog/guideline.h"
#include "graphic_dialog/picturepane.h"
#include "graphic_dialog/pictureview.h"
#include "graphic_dialog/renamepicturedialog.h"
#include "graphic_dialog/spinfield.h"
#include "platform/desktop/accessiblenames.h"
#include "platform/desktop/textfit.h"
#include "platform/errorroute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace ql {

namespace {

constexpr int PictureAreaWidth = 250;
constexpr int PictureAreaHeight = 500;
constexpr int PropertiesWidth = 307;
// The properties start at x 2 and are 307 wide, so they end at 309 and leave a gap of 4 before the
// picture area.
constexpr int PictureAreaX = 313;

// The margin fields' maxima while no picture of this opening gives them.
int defaultMarginMaximum(PictureGuideSide side)
{
    switch (side) {
    case PictureGuideSide::Left:
        return 255;
    case PictureGuideSide::Right:
        return 250;
    case PictureGuideSide::Top:
    case PictureGuideSide::Bottom:
        return 500;
    }
    // Reached only by a value outside the four sides; it keeps every path returning a maximum.
    return 500;
}

// The caption starts empty, and its text comes later from retranslate() or the caller. The buddy
// ties it to the field it describes.
QLabel *fieldCaption(QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setBuddy(buddy);
    return label;
}

QToolButton *smallPictureButton(const char *name, QStyle::StandardPixmap icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

// The room a closed combo box gives its text, as its style lays it out.
int comboTextRoom(const QComboBox *box)
{
    // initFrom() copies the box's present rectangle, so the answer is right only once the layout
    // has given the box its size. textsCutAt() activates the layouts for this before it asks.
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    // The 2 pixels match the spare ones setItemTexts() asks for. With a widest entry of 120 and a
    // chrome of 30, the minimum width is 152, the text field 122 and the room 120, so the entry
    // just fits and does not count as cut.
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width() - 2;
}

int widestItem(const QComboBox *box)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = qMax(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    return widest;
}

// Whether a caption or a closed combo box's entry of the properties would be
// cut at `width`: only then, with a larger desktop font or longer words, do
// the properties grow.
bool textsCutAt(QWidget *properties, int width)
{
    // The trial width is really applied, and the properties are left at it; fitWidth() sets the
    // final geometry afterwards. Layouts are otherwise brought up to date only when events are
    // handled, so without activating them here the labels and boxes would be measured at their old
    // widths.
    properties->resize(width, properties->sizeHint().height());
    properties->layout()->activate();
    for (QWidget *w : properties->findChildren<QWidget *>())
        if (w->layout() != nullptr)
            w->layout()->activate();
    // Wrapping labels grow downwards instead of being cut, and labels without text, such as the
    // margin icons, have nothing to cut.
    for (const QLabel *label : properties->findChildren<QLabel *>())
        if (!label->wordWrap() && !label->text().isEmpty() &&
            label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            return true;
    // A box kept wide enough for its entries may push out of the properties.
    for (const QComboBox *box : properties->findChildren<QComboBox *>())
        if (widestItem(box) > comboTextRoom(box) || !box->parentWidget()->rect().contains(box->geometry()))
            return true;
    return false;
}

// Renames the entries by position and adds or removes none, so the selected index stays and
// currentIndexChanged is not raised. With fewer texts than entries, the remaining entries keep
// their old words.
void setItemTexts(QComboBox *box, const QStringList &texts)
{
    for (int i = 0; i < box->count() && i < texts.size(); ++i)
        box->setItemText(i, texts[i]);
    // The open list and the hints follow the words; the closed box asks for
    // room for its longest entry beside the style's arrow and frame, with two
    // pixels to spare, and the properties grow to give it.
    widenComboPopup(box);
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    // The style is asked about an imagined box 1000 wide, so the answer does not depend on the
    // box's present size. If the text field comes out 970 wide, arrow and frame take 30.
    opt.rect = QRect(0, 0, 1000, box->sizeHint().height());
    const int chrome =
        1000 - box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
    box->setMinimumWidth(widestItem(box) + chrome + 2);
}

} // namespace

// CustomizeWindowHint with only the title hint asks for a title bar without a close button. The
// order of the steps matters: the widgets must exist before they are connected, and connecting
// after building keeps their starting values from running the handlers.
GraphicDialog::GraphicDialog(Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_desktop(desktop)
{
    setObjectName(QStringLiteral("StrechForm"));
    setModal(true);
    setAcceptDrops(true);
    m_rename = new RenamePictureDialog(desktop, this);
    buildLayout();
    connectEvents();
    // Shown only for a fragment; the form grows to hold it.
    m_fragmentPanel->hide();
    // Measures the finished form, so it comes after the fragment panel is hidden: a hidden widget
    // takes no room in its layout, and the form starts without space for it.
    retranslate();
    applyGraphType(0);
}

GraphicDialog::~GraphicDialog() = default;

void GraphicDialog::buildLayout()
{
    m_properties = buildProperties();
    m_pictureArea = buildPictureArea();
}

// A larger desktop font or longer words widen the properties and move the
// picture right.
void GraphicDialog::fitWidth()
{
    // Worked out anew from the basic width each time, so shorter words after a language change
    // give the room back. If texts are cut at 307 and the minimum width is 330, the extra is 23
    // and the picture area moves from x 313 to 336.
    m_extraWidth = 0;
    if (textsCutAt(m_properties, PropertiesWidth))
        m_extraWidth = qMax(0, m_properties->minimumSizeHint().width() - PropertiesWidth);
    m_properties->setGeometry(2, 2, PropertiesWidth + m_extraWidth, m_properties->sizeHint().height());
    m_pictureArea->move(PictureAreaX + m_extraWidth, 5);
    // fitHeight() reads this, so a move or resize of the picture area has to be recorded before
    // the height is fitted.
    m_areaBottom = m_pictureArea->geometry().bottom();
}

// Gives all words again, at the start and on each language change. The names are cleared first,
// because an old one left in place would stay in the former language. Widgets belonging to other
// windows owned by this form are left alone.
void GraphicDialog::retranslate()
{
    // Every accessible name is given again: the texts below set theirs, the
    // rest follows the captions as at the start.
    for (QWidget *w : findChildren<QWidget *>())
        if (w->window() == this)
            w->setAccessibleName(QString());
    // findChildren() does not return the form itself, so its own name is cleared separately.
    setAccessibleName(QString());
    // The loop above also cleared the name the frame gave itself when it was made, so it has to be
    // set again here.
    m_frame->retranslate();
    m_pane->retranslate();

    setWindowTitle(tr("Настройка графическиех параметров обекта..."));
    m_propertiesGroup->setTitle(tr("Свойства:"));
    // Texts go to entries by position: their number and order must follow the blank entries added
    // in buildProperties().
    setItemTexts(m_graphType, {tr("Нету"), tr("Заливка цветом"), tr("Рисунок")});
    m_apply->setText(tr("Применить"));
    m_cancel->setText(tr("Отмена"));
    m_captions.graphType->setText(tr("Тип графики:"));
    m_captions.alpha->setText(tr("Прозрачность:"));
    m_captions.colour->setText(tr("Цвет:"));
    m_captions.picture->setText(tr("Изображение:"));
    m_captions.method->setText(tr("Метод:"));
    m_changeAll->setToolTip(tr("Выбрать изображение..."));
    m_reset->setToolTip(tr("Убрать изображение"));
    setItemTexts(m_method, {tr("Растянуть в обе стороны"), tr("Растянуть вер., замостить гор."),
                            tr("Замостить вер., растянуть гор."), tr("Замостить в обе стороны")});
    marginField(PictureGuideSide::Left)->setToolTip(tr("Отступ слева"));
    marginField(PictureGuideSide::Top)->setToolTip(tr("Отступ сверху"));
    marginField(PictureGuideSide::Right)->setToolTip(tr("Отступ справа"));
    marginField(PictureGuideSide::Bottom)->setToolTip(tr("Отступ снизу"));

    m_fragmentPanel->setTitle(tr("Фрагмент рисунка:"));
    // These four are named outright, since a caption such as "X:" alone does not say that it
    // belongs to the fragment.
    m_partX->setAccessibleName(tr("Фрагмент: X"));
    m_partY->setAccessibleName(tr("Фрагмент: Y"));
    m_partWidth->setAccessibleName(tr("Фрагмент: ширина"));
    m_partHeight->setAccessibleName(tr("Фрагмент: высота"));
    m_captions.partWidth->setText(tr("Ширина:"));
    m_captions.partHeight->setText(tr("Высота:"));

    const QString sample = tr("Пример изображения после изменения параметров:");
    // The group has no title of its own, so the wrapped label's text also serves as its accessible
    // name.
    m_sampleGroup->setAccessibleName(sample);
    m_captions.sample->setText(sample);
    m_sampleFixed->setText(tr("Расстянуть 290х230 (Пример)"));
    m_captions.sampleHeight->setText(tr("Увеличение по вертикали на:"));
    m_captions.sampleWidth->setText(tr("Увеличение по горизонтали на:"));

    m_builtInNote->setText(
        tr("Этот рисунок встроен в Miranda и с диска не читается: здесь видна только рамка фрагмента."));
    // At the foot of the area: the frames of an atlas's fragments sit near its top.
    const int noteHeight = m_builtInNote->heightForWidth(PictureAreaWidth - 12);
    // The wrapped height depends on the language, so the note is placed again with each new text.
    // At 238 wide and, say, 48 high it sits at y 500 - 48 - 6 = 446, which leaves 6 pixels below
    // it.
    m_builtInNote->setGeometry(6, PictureAreaHeight - noteHeight - 6, PictureAreaWidth - 12, noteHeight);
    retranslateZoom();
    // Comes after the captions have their new words, because the names not set above follow them.
    nameForAccessibility(this);

    // The width goes first: fitHeight() uses m_extraWidth and m_areaBottom, both set by
    // fitWidth().
    fitWidth();
    fitHeight();
    fitWidthToType();
}

void GraphicDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Takes the tallest of the basic 510, the properties and the picture area. With a size hint of 520
// and an area bottom of 540 that is max(510, 526, 546) = 546. The properties then get 542 from y
// 2, which leaves 2 pixels above and below. The height is fixed, so this must run again whenever a
// panel appears or goes.
void GraphicDialog::fitHeight()
{
    // Without this the size hint could still be the one from before a panel was shown or hidden or
    // a text changed.
    m_properties->layout()->activate();
    const int height = qMax(510, qMax(m_properties->sizeHint().height() + 6, m_areaBottom + 6));
    m_properties->resize(PropertiesWidth + m_extraWidth, height - 4);
    setFixedHeight(height);
}

QWidget *GraphicDialog::buildProperties()
{
    auto *group = new QGroupBox(this);
    m_propertiesGroup = group;
    group->setObjectName(QStringLiteral("sGroupBox1"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);

    m_graphType = new QComboBox(group);
    m_graphType->setObjectName(QStringLiteral("GraphType"));
    // Blank entries fix the count and the indexes; retranslate() puts the words in.
    m_graphType->addItems({QString(), QString(), QString()});
    auto *apply = new QPushButton(group);
    m_apply = apply;
    apply->setObjectName(QStringLiteral("sButton1"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in a
    // field could then apply the form.
    apply->setAutoDefault(false);
    connect(apply, &QPushButton::clicked, this, guarded([this] { accept(); }));
    // Leaves the element and the work folder as they were when the form opened.
    auto *cancel = new QPushButton(group);
    m_cancel = cancel;
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, guarded([this] { cancelEdit(); }));
    m_captions.graphType = fieldCaption(m_graphType, group);
    grid->addWidget(m_captions.graphType, 0, 0);
    grid->addWidget(m_graphType, 0, 1);
    grid->addWidget(apply, 0, 2);
    // Row 7 below takes all spare height, so this button stays at the foot of the group, in the
    // same column as Apply.
    grid->addWidget(cancel, 8, 2);

    m_solidColor = new ColorButton("SolidColor", group);
    m_alpha = new SpinField("Alpha", 0, 255, 255, group);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(m_solidColor);
    colourRow->addStretch(1);
    m_captions.alpha = fieldCaption(m_alpha, group);
    colourRow->addWidget(m_captions.alpha);
    colourRow->addWidget(m_alpha);
    m_captions.colour = fieldCaption(m_solidColor, group);
    grid->addWidget(m_captions.colour, 1, 0);
    grid->addLayout(colourRow, 1, 1, 1, 2);

    m_fileName = new QLabel(NoPicture.toString(), group);
    m_fileName->setObjectName(QStringLiteral("FileName"));
    m_fileName->setAlignment(Qt::AlignCenter);
    m_fileName->setFrameShape(QFrame::StyledPanel);
    m_fileName->setFrameShadow(QFrame::Sunken);
    // A long file name must not widen the properties: the label's own width is ignored and it
    // takes what the two buttons leave.
    m_fileName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_changeAll = smallPictureButton("ChangeAllButton", QStyle::SP_DialogOpenButton, group);
    m_reset = smallPictureButton("ResetButton", QStyle::SP_DialogResetButton, group);
    auto *fileRow = new QHBoxLayout;
    fileRow->setSpacing(2);
    fileRow->addWidget(m_fileName, 1);
    fileRow->addWidget(m_changeAll);
    fileRow->addWidget(m_reset);
    // The file name is a plain label that takes no input, so the caption belongs to the button
    // that picks the picture.
    m_captions.picture = fieldCaption(m_changeAll, group);
    grid->addWidget(m_captions.picture, 2, 0);
    grid->addLayout(fileRow, 2, 1, 1, 2);

    m_method = new QComboBox(group);
    m_method->setObjectName(QStringLiteral("StretchMethod"));
    m_method->addItems({QString(), QString(), QString(), QString()});
    m_captions.method = fieldCaption(m_method, group);
    grid->addWidget(m_captions.method, 3, 0);
    grid->addWidget(m_method, 3, 1, 1, 2);

    grid->addWidget(buildFragmentPanel(), 4, 0, 1, 3);
    grid->addWidget(buildMarginPanel(), 5, 0, 1, 3);
    grid->addWidget(buildSample(), 6, 0, 1, 3);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    return group;
}

// Makes the four margin fields and stores each under its side, where marginField() finds it. The
// frame has no parent at first; adding it to the grid in buildProperties() hands it to the group,
// which then owns it.
QWidget *GraphicDialog::buildMarginPanel()
{
    m_marginPanel = new QFrame;
    m_marginPanel->setObjectName(QStringLiteral("sPanel1"));
    m_marginPanel->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(m_marginPanel);
    grid->setContentsMargins(4, 3, 4, 3);
    grid->setVerticalSpacing(3);

    struct Margin {
        PictureGuideSide side;
        const char *name;
        QStyle::StandardPixmap icon;
        int row, column;
    };
    // The column is the icon's and the field goes one to the right: Bottom has its icon in row 1,
    // column 2 and its field in column 3. That is why columns 1 and 3 get the stretch below.
    const Margin margins[] = {
        {PictureGuideSide::Left, "LeftFreeSpace", QStyle::SP_ArrowLeft, 0, 0},
        {PictureGuideSide::Top, "TopFreeSpace", QStyle::SP_ArrowUp, 0, 2},
        {PictureGuideSide::Right, "RightFreeSpace", QStyle::SP_ArrowRight, 1, 0},
        {PictureGuideSide::Bottom, "BottomFreeSpace", QStyle::SP_ArrowDown, 1, 2},
    };
    for (const Margin &m : margins) {
        auto *field = new SpinField(m.name, 0, defaultMarginMaximum(m.side), 0, m_marginPanel);
        // Goes with stepRequested, which connectEvents() passes to marginStep() together with the
        // direction.
        field->setOwnerSteps(true);
        auto *icon = new QLabel(m_marginPanel);
        icon->setPixmap(style()->standardIcon(m.icon).pixmap(16, 16));
        icon->setBuddy(field);
        grid->addWidget(icon, m.row, m.column);
        grid->addWidget(field, m.row, m.column + 1);
        m_margins[static_cast<size_t>(m.side)] = field;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return m_marginPanel;
}

QWidget *GraphicDialog::buildFragmentPanel()
{
    m_fragmentPanel = new QGroupBox;
    m_fragmentPanel->setObjectName(QStringLiteral("FragmentGroup"));
    auto *grid = new QGridLayout(m_fragmentPanel);
    grid->setContentsMargins(4, 3, 4, 3);
    grid->setVerticalSpacing(3);
    // Kept as the skin names it, also past the atlas: the host cuts it there.
    const auto field = [this](const char *name) { return new SpinField(name, 0, 32767, 0, m_fragmentPanel); };
    m_partX = field("FragmentLeft");
    m_partY = field("FragmentTop");
    m_partWidth = field("FragmentWidth");
    m_partHeight = field("FragmentHeight");
    // "X:" and "Y:" are the same in every language, so they are set once here. The width and
    // height captions are kept in m_captions because retranslate() has to reach them.
    const auto latinCaption = [this](const char *text, QWidget *buddy) {
        QLabel *label = fieldCaption(buddy, m_fragmentPanel);
        label->setText(QLatin1String(text));
        return label;
    };
    m_captions.partWidth = fieldCaption(m_partWidth, m_fragmentPanel);
    m_captions.partHeight = fieldCaption(m_partHeight, m_fragmentPanel);
    grid->addWidget(latinCaption("X:", m_partX), 0, 0);
    grid->addWidget(m_partX, 0, 1);
    grid->addWidget(latinCaption("Y:", m_partY), 0, 2);
    grid->addWidget(m_partY, 0, 3);
    grid->addWidget(m_captions.partWidth, 1, 0);
    grid->addWidget(m_partWidth, 1, 1);
    grid->addWidget(m_captions.partHeight, 1, 2);
    grid->addWidget(m_partHeight, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return m_fragmentPanel;
}

QWidget *GraphicDialog::buildSample()
{
    // The caption is longer than the group is wide in most fonts, and a
    // group's own title does not wrap: it goes in a label of its own.
    auto *group = new QGroupBox;
    m_sampleGroup = group;
    group->setObjectName(QStringLiteral("sGroupBox2"));
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(3);
    auto *title = new QLabel(group);
    m_captions.sample = title;
    title->setWordWrap(true);
    column->addWidget(title);

    // The holder keeps 290 x 230 in the layout while the view inside is placed by hand, so the
    // sample can change size without moving the rows below it.
    m_sampleHolder = new QWidget(group);
    m_sampleHolder->setFixedSize(290, 230);
    m_sample = new PictureView("Image2", PictureView::Mode::Fitted, m_sampleHolder);
    m_sample->setGeometry(0, 0, 290, 230);
    column->addWidget(m_sampleHolder, 0, Qt::AlignHCenter);

    m_sampleFixed = new QCheckBox(group);
    m_sampleFixed->setObjectName(QStringLiteral("sCheckBox1"));
    // Checked before connectEvents() runs, so toggled does not reach toggleFixedSampleSize(). The
    // two size fields are therefore disabled by hand below to agree with the box.
    m_sampleFixed->setChecked(true);
    column->addWidget(m_sampleFixed);

    // The maxima of both fields, 230 and 290, equal the holder's sides, so no size entered here
    // exceeds it.
    m_sampleHeight = new SpinField("sSpinEdit1", 1, 230, 5, group);
    m_sampleWidth = new SpinField("sSpinEdit2", 1, 290, 5, group);
    m_sampleHeight->setEnabled(false);
    m_sampleWidth->setEnabled(false);
    auto *sizes = new QGridLayout;
    sizes->setVerticalSpacing(3);
    m_captions.sampleHeight = fieldCaption(m_sampleHeight, group);
    m_captions.sampleWidth = fieldCaption(m_sampleWidth, group);
    sizes->addWidget(m_captions.sampleHeight, 0, 0);
    sizes->addWidget(m_sampleHeight, 0, 1);
    sizes->addWidget(m_captions.sampleWidth, 1, 0);
    sizes->addWidget(m_sampleWidth, 1, 1);
    column->addLayout(sizes);
    return group;
}

// Builds the scrolling pane with the zoom bar under it, then fills the pane's canvas. Children of
// one parent are stacked in the order they are made, so the guides lie above the note, the frame
// and the picture, and are first to get the mouse where they overlap the frame. Changing the order
// of creation changes both.
QWidget *GraphicDialog::buildPictureArea()
{
    auto *column = new QWidget(this);
    auto *rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(4);
    m_pane = new PicturePane("sScrollBox1", QSize(PictureAreaWidth, PictureAreaHeight), column);
    rows->addWidget(m_pane);
    rows->addWidget(buildZoomBar());

    QWidget *canvas = m_pane->canvas();
    m_picture = new PictureView("Image1", PictureView::Mode::Natural, canvas);
    // Before any picture is loaded, the view stands in for one that fills the whole area.
    m_picture->setNaturalSize(QSize(PictureAreaWidth, PictureAreaHeight));
    m_frame = new FragmentFrame("FragmentFrame", canvas);
    m_builtInNote = new QLabel(canvas);
    m_builtInNote->setObjectName(QStringLiteral("BuiltInNote"));
    m_builtInNote->setWordWrap(true);
    struct Guide {
        PictureGuideSide side;
        const char *name;
    };
    const Guide guides[] = {{PictureGuideSide::Left, "Image6"},
                            {PictureGuideSide::Top, "Image4"},
                            {PictureGuideSide::Right, "Image5"},
                            {PictureGuideSide::Bottom, "Image3"}};
    for (const Guide &g : guides)
        m_guides[static_cast<size_t>(g.side)] = new GuideLine(g.name, g.side, canvas);
    sizeGuides();
    placeGuidesAtEdges();
    m_frame->hide();
    m_builtInNote->hide();
    // No layout manages this column, so it has to take its size here; fitWidth() only moves it and
    // reads its bottom edge.
    column->resize(column->sizeHint());
    return column;
}

// Runs once, after every widget exists. Most of these signals report a changed value whoever
// changed it, so setting a field or a selection from code runs the same handler as the user does,
// unless signals are blocked.
void GraphicDialog::connectEvents()
{
    connect(m_graphType, &QComboBox::currentIndexChanged, this, guarded([this](int) { graphTypeChanged(); }));
    connect(m_solidColor, &ColorButton::colorChanged, this, guarded([this] { drawSample(); }));
    connect(m_alpha, &QSpinBox::valueChanged, this, guarded([this] { drawSample(); }));
    connect(m_method, &QComboBox::currentIndexChanged, this, guarded([this] { drawSample(); }));
    for (PictureGuideSide side :
         {PictureGuideSide::Left, PictureGuideSide::Top, PictureGuideSide::Right, PictureGuideSide::Bottom}) {
        SpinField *field = marginField(side);
        // The side is captured by value, because the loop variable is gone when the signal
        // arrives.
        connect(field, &QSpinBox::valueChanged, this, guarded([this, side] { marginFieldChanged(side); }));
        connect(field, &SpinField::stepRequested, this, guarded([this, side](bool up) { marginStep(side, up); }));
        GuideLine *line = guide(side);
        connect(line, &GuideLine::pressed, this, guarded(this, &GraphicDialog::guideMouseDown));
        connect(line, &GuideLine::moved, this, guarded(this, &GraphicDialog::guideMouseMove));
        connect(line, &GuideLine::released, this, guarded([this] { guideMouseUp(); }));
    }
    // All four fields share one handler, so filling them one after another from code can run
    // fragmentChanged() up to four times, with the rectangle half updated in between.
    for (SpinField *field : {m_partX, m_partY, m_partWidth, m_partHeight})
        connect(field, &QSpinBox::valueChanged, this, guarded([this] { fragmentChanged(); }));
    // The frame sends pressed only for a real edge, never None, and sends moved only between a
    // press and its release. Positions arrive in the canvas's coordinates.
    connect(m_frame, &FragmentFrame::pressed, this, guarded(this, &GraphicDialog::frameEdgePressed));
    connect(m_frame, &FragmentFrame::moved, this, guarded(this, &GraphicDialog::frameEdgeMoved));
    connect(m_frame, &FragmentFrame::released, this, guarded([this] { m_draggedEdge = FragmentFrame::Edge::None; }));
    connect(m_sampleFixed, &QCheckBox::toggled, this, guarded([this] { toggleFixedSampleSize(); }));
    connect(m_sampleHeight, &QSpinBox::valueChanged, this, guarded([this] { sampleSizeChanged(); }));
    connect(m_sampleWidth, &QSpinBox::valueChanged, this, guarded([this] { sampleSizeChanged(); }));
    connect(m_reset, &QToolButton::clicked, this, guarded([this] { resetToNone(); }));
    connect(m_changeAll, &QToolButton::clicked, this, guarded([this] { choosePictureFile(); }));
    connectZoom();
}

// Like the three setters after it, this only stores its value; nothing already on show is reloaded
// or redrawn.
void GraphicDialog::setWorkFolder(const QString &folder)
{
    m_workFolder = folder;
}

void GraphicDialog::setWorkRoot(const QString &root)
{
    m_workRoot = root;
}

void GraphicDialog::setNamesInUse(const QStringList &names)
{
    m_namesInUse = names;
}

void GraphicDialog::setShowPropertiesDialog(bool show)
{
    m_showPropertiesDialog = show;
}

// Lowering a maximum also cuts a larger value down to it: a left margin of 400 becomes 255, and
// the resulting valueChanged runs marginFieldChanged().
void GraphicDialog::resetMarginMaxima()
{
    for (PictureGuideSide side :
         {PictureGuideSide::Left, PictureGuideSide::Top, PictureGuideSide::Right, PictureGuideSide::Bottom})
        marginField(side)->setMaximum(defaultMarginMaximum(side));
}

// Usable only after buildMarginPanel() has filled the array, and only with one of the four sides,
// since the side's number is the index.
SpinField *GraphicDialog::marginField(PictureGuideSide side) const
{
    return m_margins[static_cast<size_t>(side)];
}

// The guides are made later than the margin fields, in buildPictureArea(), so code that runs while
// the properties are being built must not ask for one.
GuideLine *GraphicDialog::guide(PictureGuideSide side) const
{
    return m_guides[static_cast<size_t>(side)];
}

} // namespace ql
