#pragma once
// The windows of the program as the batch road reaches them (automation/batch/BatchWindows.h),
// and the batch entries of the main window (its command-line batch, START-TIMER, the timer
// item).

namespace velt {

// Installs BatchWindows, the view stubs, the main window's batch entries and its timer item.
void RegisterBatchWindows();

}  // namespace velt
