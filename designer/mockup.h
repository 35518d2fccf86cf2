#pragma once

#include "designer/previewcontrols.h"
#include "designer/previewlayout.h"
#include "model/catalogue.h"

#include <QWidget>

#include <array>

namespace ql {

class PictureControl;

// The 250 x 500 model of the contact-list window ("Panel2"): the backdrop,
// one picture control per catalogue object stacked as the host draws them,
// the rows' captions and icons, and the four margin guides over everything.
class Mockup : public QWidget {
    Q_OBJECT
public:
    explicit Mockup(QWidget *parent = nullptr);

    // Index is the object's catalogue index.
    PictureControl *control(int index) const { return m_controls[static_cast<size_t>(index)]; }
    // nullptr when no catalogue object has that control name.
    PictureControl *controlNamed(QStringView name) const;
    // The catalogue index of one of our controls; -1 for anything else.
    int indexOf(const QWidget *control) const;

    // Objects that can be placed by the user; the others are fixed.
    static bool isFixed(int index) { return !catalogueAt(index).movable; }

    // `row` indexes rows(), `icon` icons().
    PictureControl *rowControl(int row) const;
    CaptionLabel *caption(int row) const { return m_captions[static_cast<size_t>(row)]; }
    QLabel *icon(int icon) const { return m_icons[static_cast<size_t>(icon)]; }
    MarginGuide *guide(GuideSide side) const { return m_guides[static_cast<size_t>(side)]; }

    // Brings a button to the front; the guides stay above it.
    void bringToFront(QWidget *control);

    // Sets the captions, hints and the backdrop's words in the current language.
    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    void addCaptionsAndIcons();
    void addGuides();

    std::array<PictureControl *, ObjectCount> m_controls{};
    std::array<CaptionLabel *, RowCount> m_captions{};
    std::array<QLabel *, IconCount> m_icons{};
    std::array<MarginGuide *, 4> m_guides{};
    QLabel *m_backdrop = nullptr;
};

// The built-in artwork under everything: an empty contact-list window.
QImage paintBackdrop();

} // namespace ql
