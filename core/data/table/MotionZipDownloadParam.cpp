/*
 * Carries one archive from request to answer: it builds the address and the target path from the
 * same picture set and file name, then announces a success and hands control back to the queue, if
 * one still exists.
 */
#include "core/data/table/MotionZipDownloadParam.h"

#include "core/app/BuildValues.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/table/MotionZipDownloadManage.h"
#include "core/toolbox/Screen.h"

namespace morvo {

Ref<MotionZipDownloadParam> MotionZipDownloadParam::create(std::string_view fileName) {
    return make<MotionZipDownloadParam>(fileName);
}

// "a12.zip" gives "a12"; a name without a dot is returned whole.
std::string serialOfArchive(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.')));
}

void MotionZipDownloadParam::goGetMotionZip() {
    const std::string& set = CodeUtility::s_szResourceFolder;
    const std::string address =
        fmt::format("{}/morvo9/store/iapp/interactive/{}/{}", build::ContentServer.get(), set, fileName_);
    const std::string path = fmt::format("{}emotions/{}/{}", files().getWritablePath(), set, fileName_);
    NativeInterface::writeZipFileFromHttpURL(address, path, this, this);
}

void MotionZipDownloadParam::notifyFileWriteDone(bool succeeded) {
    // The queue may hold the last reference, and removing the entry would then destroy it while
    // this method still runs.
    const Ref<MotionZipDownloadParam> keep = this;
    if (succeeded) post(MotionZipDowoloadDone, serialOfArchive(fileName_));
    MotionZipDownloadManage* manager = MotionZipDownloadManage::getInstance();
    if (!manager) return;
    manager->removeParam(this);
    manager->downloadNextMotionZip();
}

}  // namespace morvo
