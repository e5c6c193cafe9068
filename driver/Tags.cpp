/*
 * Turns attributes of the host's input into child elements of a command, leaving out the empty
 * ones. AddTags walks a table of tags, and the group functions wrap its output in an element of
 * their own, so attributes that are missing leave no trace in the parent.
 */
#include "driver/Tags.h"

namespace kestu {

TXmlNode NewTextElement(std::string_view name, std::string_view text) {
  TXmlNode element = NewXmlElement(name);
  if (!text.empty()) element.AppendChild(TXmlNode::Text(text));
  return element;
}

void AddTextElement(TXmlNode& parent, std::string_view name, std::string_view text) {
  if (!text.empty()) parent.AppendChild(NewTextElement(name, text));
}

void AddElemFromAttr(const TElementReader& source, TXmlNode& parent, std::string_view attribute,
                     std::string_view name) {
  AddTextElement(parent, name, source.Text(attribute));
}

void AddTags(TXmlNode& parent, const TElementReader& source, TTagSources tags) {
  for (const TTagSource& tag : tags) {
    const std::string text = source.Text(tag.Attribute);
    // The raw text is tested before the conversion, so no converter is called for an empty
    // attribute.
    if (!text.empty()) AddTextElement(parent, tag.Tag, tag.ValueOf(text));
  }
}

TXmlNode NewTagGroup(std::string_view name, const TElementReader& source, TTagSources tags) {
  TXmlNode group = NewXmlElement(name);
  AddTags(group, source, tags);
  return group;
}

void AddTagGroup(TXmlNode& parent, std::string_view name, const TElementReader& source, TTagSources tags) {
  TXmlNode group = NewTagGroup(name, source, tags);
  if (!group.ChildNodes.empty()) parent.AppendChild(std::move(group));
}

}  // namespace kestu
