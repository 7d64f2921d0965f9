#pragma once
// The create-section dialog CrossSectionX " Create a New Cross-Section": its loading and
// activation, the choice of the section's kind, Start and the quick load, the time unit, Save,
// the close question and the editing of its list. The procedures work on the dialog's model
// (CreateDialogModel.h); the window hands them its events.
//
// Outcome words for the caller when the dialog has gone: MSG "PlotNewX" (a dataset was
// written, its name in DataSet_s), "blank screen" (an empty section), empty (nothing new).

#include <string>

namespace velt {

// Loading (the Form_Load of the dialog); a hidden run builds and saves its section here.
void CrossSectionX_Load();
// Activation: a hidden run stays invisible; a dataset that cannot be edited closes the dialog.
void CrossSectionX_Activate();
// Opens the dialog without a window: the model made anew, loaded and activated. The hidden runs
// and the tests use it; the window does the same from its own loading.
void OpenCreateDialog();

void SSOption1_Click();
void SSOption2_Click();
void SSOption4_Click();
void cmdStart_Click();
// Quick load: Start reads every sounding of one file.
void SSCommand1_Click();
void SSCommand1_RightClick();
void cmdToggle_Click();
void cmdSAVE_Click();
void cmdHELP_Click();
void cmdVideo_Click();

// The close box or Unload: true when the dialog stays open (the user chose Cancel).
bool CrossSectionX_QueryUnload();
// The dialog goes: what it keeps for the next opening, the words it leaves.
void CrossSectionX_Unload();
// Unloads the dialog from its own procedures (asking the close question as the close box does,
// unless `quiet`).
void UnloadDialog(bool quiet = false);

// The list: a mouse button released over a row (1 left, 2 right; -1 no row); the top row after
// a scroll or a key in the list.
void List1_MouseUp(int button, int row);
void List1_Scroll(int topIndex);
void cmdDelete_Click();
// Remove Sounding (merge mode): Delete, and the count in Label4.
void cmdRemove_Click();
void mnuDelete_Click();
void cmdUp_Click();
void cmdDown_Click();
void mnuUp_Click();
void mnuDown_Click();
void Text1_Change(const std::string& text);
void Text2_Change(const std::string& text);
void Text1_GotFocus();
void Text2_GotFocus();
void Text3_Change(int k, const std::string& text);
void Text3_GotFocus(int k);
// Esc anywhere in the dialog.
void CrossSectionX_Escape();

}  // namespace velt
