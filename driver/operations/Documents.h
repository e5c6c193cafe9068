// What the host's input and output documents have in common, and the tags that they share.
#pragma once

#include <string_view>

#include "driver/CommandText.h"
#include "driver/Dates.h"
#include "driver/ElementReader.h"
#include "driver/Records.h"
#include "driver/Tags.h"

namespace kestu {

// InputParameters/Parameters; throws when either is missing.
TElementReader InputParameters(const TXmlDocument& input);

bool PrintRequired(const TElementReader& parameters);
TCashier CashierOf(const TElementReader& parameters);

// Appends `root` and, within it, the Parameters element that is returned.
TXmlNode& AppendOutputParameters(TXmlDocument& output, std::string_view root = "OutputParameters");

void SetBacklogAttributes(TXmlNode& parameters, const TBacklog& backlog);

// Appends QTY when the source's FractionalQuantity is a proper pair of numbers.
void AddFractionalQuantity(TXmlNode& command, const TElementReader& source);

// Of an IndustryAttribute, be it a receipt's or a position's.
inline constexpr TTagSource IndustryTags[] = {
    {"T1262", "IdentifierFOIV"},
    {"T1263", "DocumentDate", DateToDots},
    {"T1264", "DocumentNumber"},
    {"T1265", "AttributeValue"},
};

}  // namespace kestu
