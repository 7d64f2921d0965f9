/*
 * Fills the CodedHooks table with the functions that decode coded messages and registers
 * ReadCodedFile as the reader of the coded form, so the load can call them through that table.
 */
#include "decoders/CodedInstall.h"

#include "decoders/CodedBlanks.h"
#include "decoders/CodedHeaders.h"
#include "decoders/CodedLocator.h"
#include "decoders/CodedMerge.h"
#include "decoders/CodedRetriever.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"

namespace velt {

void InstallCodedDecoding() {
    CodedHooks.KnotsCheck = KnotsCheck;
    CodedHooks.GetWMO = GetWMO;
    CodedHooks.ShipData = ShipData;
    CodedHooks.MobilData = MobilData;
    CodedHooks.DropSondeData = DropSondeData;
    CodedHooks.CheckBlanks = CheckBlanks;
    CodedHooks.CheckBlanksX = CheckBlanksX;
    CodedHooks.MergeCode = MergeCode;
    // The hook is called without arguments while Retriever takes a pointer, so a small wrapper
    // supplies the null.
    CodedHooks.Retriever = [] { Retriever(nullptr); };
    CodedHooks.Locator = Locator;
    CodedHooks.LocatorEdit = LocatorEdit;
    RegisterReader(std::string(form::Coded), ReadCodedFile);
}

}  // namespace velt
