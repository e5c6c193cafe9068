/*
 * Holds the steps that several operations repeat on the host's XML: finding the input's
 * parameters, reading the print flag and the cashier from them, and writing the parameters of the
 * output.
 */
#include "driver/operations/Documents.h"

#include "driver/Messages.h"

namespace kestu {

TElementReader InputParameters(const TXmlDocument& input) {
  return TElementReader(input, "InputParameters").Child("Parameters").Required(NoRootNodeMessage);
}

bool PrintRequired(const TElementReader& parameters) {
  // A host that leaves the flag out gets its document printed.
  return parameters.Boolean("PrintRequired", true);
}

TCashier CashierOf(const TElementReader& parameters) {
  return {.Name = parameters.Text("CashierName"), .Inn = parameters.Text("CashierINN")};
}

TXmlNode& AppendOutputParameters(TXmlDocument& output, std::string_view root) {
  return output.AppendChild(NewXmlElement(root)).AppendChild(NewXmlElement("Parameters"));
}

void SetBacklogAttributes(TXmlNode& parameters, const TBacklog& backlog) {
  SetXmlAttribute(parameters, "BacklogDocumentsCounter", backlog.BacklogDocumentsCounter);
  SetXmlAttribute(parameters, "BacklogDocumentFirstNumber", backlog.BacklogDocumentFirstNumber);
  SetXmlAttribute(parameters, "BacklogDocumentFirstDateTime", backlog.BacklogDocumentFirstDateTime);
}

void AddFractionalQuantity(TXmlNode& command, const TElementReader& source) {
  const TElementReader fraction = source.Child("FractionalQuantity");
  const std::int32_t numerator = fraction.Integer("Numerator", -1);
  const std::int32_t denominator = fraction.Integer("Denominator", -1);
  // A missing number reads as -1 and fails like a zero, so half a fraction adds no QTY and a zero
  // denominator is not sent.
  if (numerator > 0 && denominator > 0) {
    command.AppendChild(NewXmlElement("QTY", {{"PART", numerator}, {"OF", denominator}}));
  }
}

}  // namespace kestu
