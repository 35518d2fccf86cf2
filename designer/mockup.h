#pragma once

#include "model/catalogue.h"

#include <QWidget>

#include <array>

namespace ql {

class PictureControl;

// The 250 x 500 model of the contact-list window ("Panel2"): the backdrop and
// one picture control per catalogue object, stacked as the host draws them.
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
    static bool IsFixed(int index) { return !CatalogueAt(index).movable; }

private:
    std::array<PictureControl *, ObjectCount> m_controls{};
};

// The built-in artwork under everything: an empty contact-list window.
QImage PaintBackdrop();

} // namespace ql
