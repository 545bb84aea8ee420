#include "shell/widgets/clear_under_tall_windows.h"

#include "engine/scene_object.h"
#include "shell/widgets/popup_dialog.h"

namespace Mox {

void ClearUnderTallWindows::LateUpdate() {
    if (!Target) return;
    // Half grown, the window's own picture already hides most of what stands behind it.
    const bool clear = PopupDialog::DeepestCover(MinHeight) >= 0.5f;
    if (Target->ActiveSelf() == clear) Target->SetActive(!clear);
}

}  // namespace Mox
