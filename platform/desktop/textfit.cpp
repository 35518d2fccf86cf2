/*
 * Keeps texts readable in widgets that are too narrow for them, in two independent ways. A combo
 * box gets a wider popup list and tooltips, computed at the moment of the call. A label or group
 * box gets an event filter that picks a font size anew at each resize, always starting from the
 * font it had when the filter was made.
 */
#include "platform/desktop/textfit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QVariant>

namespace ql {

namespace {

QString captionOf(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        text = group->title();
    // The ampersand marks a shortcut letter and takes no room on screen, so it is not measured.
    text.remove(u'&');
    return text;
}

// The width a caption may take: a group's title keeps clear of the rounded
// corners and the title's own padding.
int roomFor(const QWidget *w)
{
    if (qobject_cast<const QGroupBox *>(w))
        return w->width() - 16;
    return w->contentsRect().width();
}

class CaptionFitter : public QObject {
public:
    CaptionFitter(QWidget *w) : QObject(w), m_base(w->font()) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fit(static_cast<QWidget *>(watched));
        // False lets the widget go on to handle the resize itself.
        return false;
    }

private:
    void fit(QWidget *w)
    {
        const QString text = captionOf(w);
        const int room = roomFor(w);
        QFont font = m_base;
        // The size falls in steps of 0.25 and never below the floor: from 8 points the floor is
        // 5.6, so 5.75 is the last size tried. Starting from m_base lets the caption grow back
        // when there is room again.
        const qreal floor = m_base.pointSizeF() * 0.7;
        while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() - 0.25 >= floor)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        if (font != w->font())
            w->setFont(font);
    }

    QFont m_base;
};

} // namespace

void widenComboPopup(QComboBox *box)
{
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        box->setItemData(i, text, Qt::ToolTipRole);
        int width = box->fontMetrics().horizontalAdvance(text);
        if (!box->itemIcon(i).isNull())
            width += box->iconSize().width() + 4;
        widest = qMax(widest, width);
    }
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (box->minimumContentsLength() == 0)
        box->setMinimumContentsLength(8);
    QAbstractItemView *view = box->view();
    const int frame = 2 * view->frameWidth() + 2 * box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box);
    const int scrollBar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    // With a widest entry of 200, frame 6 and scroll bar 17 the list is at least 239 wide.
    view->setMinimumWidth(widest + frame + scrollBar + 16);
    view->setTextElideMode(Qt::ElideNone);
    // Called again after entries change: the box's own hint is hooked once.
    if (!box->property("fullTextHint").toBool()) {
        box->setProperty("fullTextHint", true);
        QObject::connect(box, &QComboBox::currentTextChanged, box, [box] { box->setToolTip(box->currentText()); });
    }
    // The signal reports only later changes, so the present entry's hint is set here.
    box->setToolTip(box->currentText());
}

void keepCaptionWhole(QWidget *captioned)
{
    if (qobject_cast<QGroupBox *>(captioned))
        for (QWidget *child : captioned->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->setFont(child->font());
    // The filter belongs to the widget and remembers its font now, so set the intended font first.
    captioned->installEventFilter(new CaptionFitter(captioned));
}

} // namespace ql
