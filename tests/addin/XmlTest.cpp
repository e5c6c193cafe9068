/*
 * Checks that XML is parsed, built, searched and written back exactly, by comparing whole output
 * texts and failure messages. Rewritten sends a text through the parser and the writer, and Nested
 * makes deep input for the depth limit. The tests share no state.
 */
#include "addin/XmlRoutines.h"
#include "tests/support/Testing.h"

namespace kestu {
namespace {

using standin::FailureOf;
using standin::XmlDeclaration;

// Cuts the declaration off by length without comparing it; its text is pinned by the first test.
std::string Rewritten(std::string_view text) {
  return XmlToText(ParseXmlText(text)).substr(XmlDeclaration.size());
}

std::string Nested(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "<a>";
  for (std::size_t i = 0; i < depth; ++i) text += "</a>";
  return text;
}

TEST(Xml, ABuiltDocumentIsWrittenToTheByte) {
  TXmlDocument document = NewXmlDocument("");
  EXPECT_EQ(XmlToText(document), XmlDeclaration);

  TXmlNode& root =
      document.AppendChild(NewXmlElement("R", {{"Name", 1}, {"Description", true}, {"Is", 2.5}}));
  // Name already holds 1, so this replaces the value, and the output has a single Name, still in
  // first place.
  SetXmlAttribute(root, "Name", "&<>\"'\t\n\r");
  TXmlNode& group = root.AppendChild(NewXmlElement("G"));
  root.AppendChild(NewXmlElement("E"));
  TXmlNode& text = group.AppendChild(NewXmlElement("T")).AppendChild(TXmlNode::Text("&<>\"'\t\n\r"));
  SetXmlAttribute(text, "Ignored", 1);
  // Attribute values escape the double quote, tab and line breaks, while text escapes only the
  // carriage return among these. The attribute set on the text node is not written.
  EXPECT_EQ(XmlToText(document),
            XmlDeclaration +
                "<R Name=\"&amp;&lt;&gt;&quot;'&#x9;&#xA;&#xD;\" Description=\"True\" Is=\"2.5\">\n"
                "  <G>\n"
                "    <T>&amp;&lt;&gt;\"'\t\n&#xD;</T>\n"
                "  </G>\n"
                "  <E/>\n"
                "</R>\n");

  // The reference points into the tree, so the change reaches the document.
  text.Value = "\x1D";
  EXPECT_EQ(FailureOf([&] { XmlToText(document); }), "Illegal character");
}

TEST(Xml, AParsedDocumentIsWrittenInItsOwnOrder) {
  // The order here goes by length in characters (2, 2, 2, 3, 4) and then by character code: ID,
  // id, Яя, SUM, INFO.
  EXPECT_EQ(Rewritten("<a INFO='' Яя='' id='' SUM='' ID=''/>"),
            "<a ID=\"\" id=\"\" Яя=\"\" SUM=\"\" INFO=\"\"/>\n");
  // Blanks between elements are dropped, but a blank that is the whole content of an element is
  // kept.
  EXPECT_EQ(Rewritten("<a>\n\t<!-- x --><b> </b> <c><![CDATA[<]]></c>\n</a>"),
            "<a>\n  <b> </b>\n  <c>&lt;</c>\n</a>\n");
  EXPECT_EQ(Rewritten("<a>x<b><c/></b></a>"), "<a>x<b><c/></b></a>\n");
  // Indentation stops at the first text: b still gets its own line, but nothing is added after x,
  // since that would change the text.
  EXPECT_EQ(Rewritten("<a><b/>x</a>"), "<a>\n  <b/>x</a>\n");
}

TEST(Xml, NamesAreExactAndAnAbsentAttributeIsNull) {
  const TXmlDocument document = ParseXmlText("<P><C N=''/><C N='2'/></P>");
  EXPECT_EQ(FindChildNode(document.ChildNodes, "p"), nullptr);
  const TXmlNode* child = FindChildNode(document.ChildNodes.front().ChildNodes, "C");
  EXPECT_TRUE(GetXmlAttribute(child, "N").IsText());
  EXPECT_EQ(GetXmlAttribute(child, "N").AsString(), "");
  // Null tells an absent attribute from an empty one. A null node gives it too, so the result of a
  // failed FindChildNode can be passed on directly.
  EXPECT_TRUE(GetXmlAttribute(child, "n").Is<TNull>());
  EXPECT_TRUE(GetXmlAttribute(nullptr, "N").Is<TNull>());
}

TEST(Xml, TextIsUtf8WhateverItDeclares) {
  for (const std::string encoding : {"windows-1251", "ISO-8859-1", "UTF-16"}) {
    EXPECT_EQ(Rewritten("<?xml version='1.0' encoding='" + encoding + "'?><a>Хлеб</a>"), "<a>Хлеб</a>\n");
  }
}

TEST(Xml, IllFormedAndHostileTextsFailWithThePlace) {
  // Positions count from 1: in the second line, " <b></a>", the seventh character is the a of the
  // closing tag.
  EXPECT_EQ(FailureOf([] { ParseXmlText("<a>\n <b></a>"); }), "In 'stream:' (line 2 pos 7): mismatched tag");
  const std::string texts[] = {
      "",
      "<a/><b/>",
      "<a b='1' b='2'/>",
      "<a>&</a>",
      "<a>\x01</a>",
      "<a>&#23;</a>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
      "<!DOCTYPE a SYSTEM 'a.dtd'><a b='&e;'/>",
      "<!DOCTYPE a [<!ENTITY e 'ee'><!ENTITY f '&e;&e;'>]><a>&f;</a>",
      Nested(500'000),
  };
  for (const std::string& text : texts) {
    EXPECT_THAT(FailureOf([&] { ParseXmlText(text); }),
                testing::MatchesRegex(R"(In 'stream:' \(line 1 pos [0-9]+\): .+)"))
        << text.substr(0, 80);
  }
  // The limit is inclusive: a document of exactly MaxXmlDepth levels is still parsed and written.
  EXPECT_THAT(Rewritten(Nested(MaxXmlDepth)), testing::EndsWith("\n  </a>\n</a>\n"));
}

}  // namespace
}  // namespace kestu
