// The mock-up as a picture: for a skin's preview picture and for drawing a
// skin without a window.

#include "designer/designpage.h"

#include "designer/mockup.h"

#include <QScopeGuard>
#include <QTimer>

#include <array>

namespace ql {

QImage DesignPage::renderMockup(QSize size)
{
    // What the page would show a moment later: a requested pass, and the
    // captions and icons its timer would set (it runs only while shown).
    if (m_passTimer->isActive()) {
        m_passTimer->stop();
        RunPreviewPass();
    }
    runLabelsManager();

    // The guides are the author's tool, not part of the skin.
    std::array<MarginGuide *, 4> hidden{};
    for (GuideSide side : {GuideSide::Left, GuideSide::Right, GuideSide::Top, GuideSide::Bottom}) {
        MarginGuide *guide = m_mockup->guide(side);
        if (!guide->isHidden()) {
            guide->hide();
            hidden[static_cast<size_t>(side)] = guide;
        }
    }
    const auto showAgain = qScopeGuard([&hidden] {
        for (MarginGuide *guide : hidden)
            if (guide != nullptr)
                guide->show();
    });

    // At one pixel per point whatever the screen: the size is the skin's.
    QImage image(m_mockup->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    m_mockup->render(&image);
    if (size.isEmpty() || size == image.size())
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace ql
