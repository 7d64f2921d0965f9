#pragma once
// The name of the procedure now running, which the error reporter and the diagnostic log
// name. One line at the start of a procedure sets it; it is not restored on return, so after
// a failure it still names the procedure that was entered last.

#include <string>

namespace velt {

struct CurrentProcedure {
    std::string WhatSub;
    std::string WhatForm;
};
inline CurrentProcedure Proc;

}  // namespace velt

#define WHATSUB(name) (::velt::Proc.WhatSub = (name))
#define WHATFORM(name) (::velt::Proc.WhatForm = (name))
