#pragma once
// The data editor's save step for a text an encoder hands over: the save dialog in the data
// folder, with the filter and the proposed name of the pending encoder.

#include <string>

namespace velt {

// The save dialog in the data folder with `filter` and the `proposed` name; the text written
// to the chosen file through a temporary file. False when the dialog was cancelled.
bool SaveTextAs(const std::string& text, const std::string& filter, const std::string& proposed);

// Which encoder's text the data editor holds, by the pending flags; empty for none.
std::string PendingEncoder();

// The heading and the status line the data editor shows over a pending text ("WMO Encoded
// Sounding" for the coded TEMP text, "STANAG Encoded Sounding" for the NATO messages).
std::string EncodedTextHeading();
std::string EncodedTextStatus();

// Writes `text` to the file the user chooses: "*.csv" and the data file's name for VELT/CSV,
// "*.buf" and VELTNAME with "buf" after its last "." for BUFKIT, the GSD name for GSD, "*.txt"
// and VELTNAME with "txt" otherwise. False when the dialog was cancelled.
bool SaveEncodedText(const std::string& text);

}  // namespace velt
