/*
 * Shows what one element is made of: its kind of graphics, opacity, stretch method, colour and
 * four margins. showElement() copies the plain values into the labels and works out a GraphKind,
 * which showGraphKind() remembers and puts into words. Because the kind is remembered,
 * retranslate() can word it again in another language without the element. m_elementShown tells
 * retranslate() whether the method label still holds the panel's own placeholder or a word from an
 * element.
 */
#include "designer/elementinfopanel.h"

#include "model/element.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace ql {

namespace {

const QString kSolid = QStringLiteral("Solid");

// The order matters: arrowPicture() turns the picture by 90 degrees times the value.
enum class Arrow { Left, Up, Right, Down };

// A small arrow pointing at the edge a margin belongs to.
QPixmap arrowPicture(Arrow arrow)
{
    QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the middle of the 12 by 12 image, so that the rotation turns the arrow
    // on the spot.
    p.translate(6, 6);
    // The path below points left. With y running downwards a positive angle turns clockwise, so Up
    // (1) is 90 degrees, Right (2) is 180 and Down (3) is 270.
    p.rotate(90.0 * static_cast<int>(arrow));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3f, 0x7f, 0xc6));
    QPainterPath path;
    path.moveTo(-5, 0);
    path.lineTo(0, -4.5);
    path.lineTo(0, -1.5);
    path.lineTo(5, -1.5);
    path.lineTo(5, 1.5);
    path.lineTo(0, 1.5);
    path.lineTo(0, 4.5);
    path.closeSubpath();
    p.drawPath(path);
    // The painter must let go of the image before it is converted.
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

// Takes the bytes from low to high as red, green and blue: 0xC67F3F gives red 63, green 127 and
// blue 198. Bits above the third byte are ignored and the result is opaque, as the element's Alpha
// plays no part here.
QColor elementColour(const TElement &e)
{
    return QColor(static_cast<int>(e.Color & 0xFFu), static_cast<int>((e.Color >> 8) & 0xFFu),
                  static_cast<int>((e.Color >> 16) & 0xFFu));
}

ColorPatch::ColorPatch(QWidget *parent) : QWidget(parent)
{
    setFixedSize(16, 16);
}

void ColorPatch::setColour(const QColor &colour)
{
    m_colour = colour;
    // Only asks for a repaint; paintEvent() runs later from the event loop and reads m_colour
    // then.
    update();
}

void ColorPatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_colour);
    painter.setPen(palette().color(QPalette::Mid));
    // A one pixel outline reaches one pixel past the rectangle's width and height. Taking 1 off
    // each keeps the right and bottom edges on pixel 15 of the 16, inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

ElementInfoPanel::ElementInfoPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("InformationGroup"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);

    int row = 0;
    const auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Captions start empty and are returned so that the constructor can keep them for
    // retranslate().
    const auto addRow = [&](const char *captionName, QWidget *value) {
        QLabel *caption = label(captionName, QString());
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row++, 1, Qt::AlignLeft);
        return caption;
    };
    graphType = label("GraphTypeLabel", QString());
    // "рисунок, встроенный в Miranda." is wider than the value column with larger letters.
    graphType->setWordWrap(true);
    alpha = label("AlphaLabel", QStringLiteral("255"));
    // Until an element is shown; then the element's method word, untranslated.
    stretchMethod = label("StretchMethodLabel", QString());
    colour = new ColorPatch(this);
    colour->setObjectName(QStringLiteral("SolidColor"));
    m_graphTypeCaption = addRow("GraphTypeCaption", graphType);
    grid->setAlignment(graphType, Qt::Alignment()); // the whole column to wrap in
    // Keeps the caption level with the first line when the value beside it wraps.
    m_graphTypeCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_alphaCaption = addRow("AlphaCaption", alpha);
    m_methodCaption = addRow("StretchMethodCaption", stretchMethod);
    m_colourCaption = addRow("SolidColorCaption", colour);

    // The four arrow and number pairs share one widget, so that they fill a single cell of the
    // value column.
    auto *margins = new QWidget(this);
    margins->setObjectName(QStringLiteral("StrechMargins"));
    auto *line = new QHBoxLayout(margins);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    const auto margin = [&](const char *name, const char *iconName, Arrow arrow) {
        auto *icon = new QLabel(margins);
        icon->setObjectName(QString::fromLatin1(iconName));
        icon->setPixmap(arrowPicture(arrow));
        auto *value = new QLabel(QStringLiteral("0"), margins);
        value->setObjectName(QString::fromLatin1(name));
        // Room for short and longer numbers alike, so the pairs keep their places when a value
        // such as 5 becomes 12.
        value->setMinimumWidth(22);
        line->addWidget(icon);
        line->addWidget(value);
        return value;
    };
    left = margin("StrechLeftLabel", "StrechLeftIcon", Arrow::Left);
    top = margin("StrechTopLabel", "StrechTopIcon", Arrow::Up);
    right = margin("StrechRightLabel", "StrechRightIcon", Arrow::Right);
    bottom = margin("StrechBottomLabel", "StrechBottomIcon", Arrow::Down);
    line->addStretch(1);
    m_marginsCaption = addRow("StrechMarginsCaption", margins);
    grid->setColumnStretch(1, 1);
    retranslate();
}

void ElementInfoPanel::retranslate()
{
    setTitle(tr("Информация:"));
    m_graphTypeCaption->setText(tr("Тип графики:"));
    m_alphaCaption->setText(tr("Прозрачность"));
    m_methodCaption->setText(tr("Метод растяжения:"));
    m_colourCaption->setText(tr("Цвет:"));
    m_marginsCaption->setText(tr("Отступы:"));
    // Once an element has been shown the label holds its method word, which a language change must
    // not overwrite.
    if (!m_elementShown)
        stretchMethod->setText(tr("не применён."));
    // The kind starts as None, so a new panel says that there are no graphics.
    showGraphKind(m_graphKind);
}

void ElementInfoPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QGroupBox::changeEvent(event);
}

void ElementInfoPanel::showGraphKind(GraphKind kind)
{
    // Stored before the text is set, for retranslate() to pass back in later.
    m_graphKind = kind;
    switch (kind) {
    case GraphKind::None:
        graphType->setText(tr("нет графики."));
        break;
    case GraphKind::Solid:
        graphType->setText(tr("сплошная заливка."));
        break;
    case GraphKind::BuiltIn:
        graphType->setText(tr("рисунок, встроенный в Miranda."));
        break;
    case GraphKind::Fragment:
        graphType->setText(tr("фрагмент рисунка."));
        break;
    case GraphKind::Picture:
        graphType->setText(tr("изображение."));
        break;
    }
}

// Changes the four numbers alone, so margins can be refreshed without touching the graph kind or
// m_elementShown.
void ElementInfoPanel::showMargins(const TElement &e)
{
    left->setText(QString::number(e.Left));
    top->setText(QString::number(e.Top));
    right->setText(QString::number(e.Right));
    bottom->setText(QString::number(e.Bottom));
}

// Each test that holds overwrites the one before; an element that meets none
// of them keeps the graph type shown before.
void ElementInfoPanel::showElement(const TElement &e)
{
    m_elementShown = true;
    stretchMethod->setText(e.Method);
    alpha->setText(QString::number(e.Alpha));
    colour->setColour(elementColour(e));
    showMargins(e);
    const bool noFile = e.FileName == NoPicture;
    // At most one of the three tests can hold: this one and the third disagree about the file, and
    // the second needs Solid to be 1 where the others need 0.
    if (noFile && e.Solid == 0 && e.Method == u"StretchBoth")
        showGraphKind(GraphKind::None);
    // The file name is not looked at, so a solid fill that still carries one is shown as a fill.
    if (e.Solid == 1 && e.Method == kSolid)
        showGraphKind(GraphKind::Solid);
    // Being built in is tested first, so such a picture is reported as built in even when Fragment
    // is set.
    if (!noFile && e.Solid == 0 && e.Method != kSolid)
        showGraphKind(isBuiltInPicture(e.FileName) ? GraphKind::BuiltIn
                      : e.Fragment                 ? GraphKind::Fragment
                                                   : GraphKind::Picture);
}

} // namespace ql
