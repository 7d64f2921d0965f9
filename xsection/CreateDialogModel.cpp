/*
 * Runs the dialog's installed refresh callback, or does nothing without one.
 */
#include "xsection/CreateDialogModel.h"

namespace velt {

void RefreshDialog() {
    if (XDialog.Refresh) XDialog.Refresh();
}

}  // namespace velt
