#include "SystemColors.h"

#include <QGuiApplication>

namespace chroma {

// The palette has no desktop, caption or border colours of its own, so those borrow the role
// that paints the nearest thing in a Qt window: captions look like the selection, borders like
// the window, the desktop and the workspace like the darker bevel shades.
const QList<SystemColorRole>& systemColorRoles() {
    using P = QPalette;
    static const QList<SystemColorRole> rows = {
        {0, "clScrollBar", P::Active, P::Midlight},
        {1, "clBackground", P::Active, P::Dark},
        {2, "clActiveCaption", P::Active, P::Highlight},
        {3, "clInactiveCaption", P::Inactive, P::Highlight},
        {4, "clMenu", P::Active, P::Window},
        {5, "clWindow", P::Active, P::Base},
        {6, "clWindowFrame", P::Active, P::Shadow},
        {7, "clMenuText", P::Active, P::WindowText},
        {8, "clWindowText", P::Active, P::Text},
        {9, "clCaptionText", P::Active, P::HighlightedText},
        {10, "clActiveBorder", P::Active, P::Window},
        {11, "clInactiveBorder", P::Inactive, P::Window},
        {12, "clAppWorkSpace", P::Active, P::Mid},
        {13, "clHighlight", P::Active, P::Highlight},
        {14, "clHighlightText", P::Active, P::HighlightedText},
        {15, "clBtnFace", P::Active, P::Button},
        {16, "clBtnShadow", P::Active, P::Dark},
        {17, "clGrayText", P::Disabled, P::Text},
        {18, "clBtnText", P::Active, P::ButtonText},
        {19, "clInactiveCaptionText", P::Inactive, P::HighlightedText},
        {20, "clBtnHighlight", P::Active, P::Light},
        {21, "cl3DDkShadow", P::Active, P::Shadow},
        {22, "cl3DLight", P::Active, P::Midlight},
        {23, "clInfoText", P::Active, P::ToolTipText},
        {24, "clInfoBk", P::Active, P::ToolTipBase},
        {25, nullptr, P::Active, P::NoRole},
        {26, "clHotLight", P::Active, P::Link},
        {27, "clGradientActiveCaption", P::Active, P::Highlight},
        {28, "clGradientInactiveCaption", P::Inactive, P::Highlight},
        {29, "clMenuHighlight", P::Active, P::Highlight},
        {30, "clMenuBar", P::Active, P::Window},
    };
    return rows;
}

ColorValue systemColorValue(int index) {
    if (index < 0 || index >= systemColorRoles().size()) return 0;
    const SystemColorRole& row = systemColorRoles().at(index);
    if (row.role == QPalette::NoRole) return 0;
    const QColor c = QGuiApplication::palette().color(row.group, row.role);
    return rgbValue(c.red(), c.green(), c.blue());
}

} // namespace chroma
