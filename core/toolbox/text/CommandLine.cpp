/*
 * Writes JSON compactly and joins it to a command to form one line of text.
 */
#include "core/toolbox/text/CommandLine.h"

#include <json/writer.h>

namespace morvo::CodeUtility {

std::string jsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    // Without indentation the writer puts no line breaks between members either.
    builder["indentation"] = "";
    // A comment attached to the value would otherwise be written too, and could bring line breaks
    // with it.
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::string commandLine(std::string_view command, const Json::Value& argument) {
    std::string line(command);
    line += ' ';
    line += jsonText(argument);
    return line;
}

bool isSingleLine(std::string_view line) {
    return line.find_first_of("\n\r") == std::string_view::npos;
}

}  // namespace morvo::CodeUtility
