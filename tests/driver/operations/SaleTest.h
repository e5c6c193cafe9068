#pragma once

#include <algorithm>

#include "tests/driver/ShopTest.h"

namespace standin {

// For tests of what lies between a receipt's header and its payment.
class TSaleTest : public TShopTest {
 protected:
  // The commands of these positions, followed by the last error when the receipt fails.
  TTexts Sell(std::string_view positions, std::string_view parameters = "OperationType='1'") {
    const std::string package =
        fmt::format("<CheckPackage><Parameters {}/><Positions>{}</Positions><Payments/></CheckPackage>",
                    parameters, positions);
    const bool sold = Call("ProcessCheck", {true, package, ""}).Succeeded();
    const auto starting = [this](std::string_view start) {
      return std::ranges::find_if(Sent,
                                  [start](const std::string& command) { return command.starts_with(start); });
    };
    const auto begin = starting("<DO CHECK='BEGIN'");
    TTexts commands(begin == Sent.end() ? begin : begin + 1, starting("<DO CHECK='PAY'"));
    if (!sold) commands.push_back(Driver.LastError());
    return commands;
  }

  // A position with nothing but its VAT rate and what is given, and the command that it becomes.
  static std::string Position(std::string_view attributes, std::string_view children = {}) {
    return fmt::format("<FiscalString VATRate='none' {}>{}</FiscalString>", attributes, children);
  }
  static std::string Item(const std::string& children = {}) {
    return "<ADD ITEM='0' TAX='6' UNIT='0' PRICE='0' TOTAL='0' TYPE='-1' MODE='0'" +
           (children.empty() ? "/>" : '>' + children + "</ADD>");
  }
};

}  // namespace standin
