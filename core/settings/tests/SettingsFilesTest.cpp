#include "core/settings/tests/SettingsTestSupport.h"
