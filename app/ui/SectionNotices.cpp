#include "app/ui/SectionNotices.h"

#include <string>
#include <utility>

#include "automation/internet/ui/Messages.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionIsolines.h"

namespace velt {

void InstallSectionNotices(std::function<bool()> unattended) {
    platform::Forms::Register<Messages>("Messages");
    XAnalysisLinks.ShowMessages = [unattended = std::move(unattended)](const std::string& caption,
                                                                        const std::string& text, double seconds) {
        if (XAnal.AutoRunX || (unattended && unattended())) {
            AnalysisBox(text, platform::style::OKOnly, caption, true);
            return;
        }
        ShowMessages(caption, text, seconds);
    };
}

}  // namespace velt
