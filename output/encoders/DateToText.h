#pragma once
// A date and time as the encoders and the batch runs write it: DateToText lives with the other
// date-time texts of the program.

#include "core/DateTexts.h"
