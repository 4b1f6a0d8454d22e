#include "table/emotes/EmoticonManage.h"

#include <string>

namespace morvo {

EmoticonManage* EmoticonManage::sSharedObj = nullptr;

EmoticonManage& EmoticonManage::shared() {
    // Made once and never freed: both tables' players may still count files down as the process ends.
    if (!sSharedObj) sSharedObj = new EmoticonManage();
    return *sSharedObj;
}

EmoticonManage::~EmoticonManage() {
    if (sSharedObj == this) sSharedObj = nullptr;
}

void EmoticonManage::addPlayFileName(std::string_view fileName) {
    if (!fileName.empty()) files_.addPlayFileName(std::string(fileName).c_str());
}

void EmoticonManage::removePlayFileName(std::string_view fileName) {
    if (!fileName.empty()) files_.removePlayFileName(std::string(fileName).c_str());
}

void EmoticonManage::removeAll() {
    files_.removeAll();
}

}  // namespace morvo
