/*
 * Exercises the life of a download between the game and the host. A request hands the host two
 * integers, one for the listener and one for the owner, and keeps a reference to the owner until
 * the host reports the end with the same pair. The tests play the host: they take the pair from
 * the recorded call and pass it to the entries themselves. Reference counts show whether the owner
 * was released once, and the record's lists show what it was told.
 */
#include <gmock/gmock.h>

#include "core/bridge/Entries.h"
#include "core/bridge/HostDownloads.h"
#include "core/bridge/NativeInterface.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using support::HostCall;
using support::RecordingHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// A record that downloads its own picture, as the data classes' records do.
class PictureRecord : public Object, public TargetNotifier {
public:
    static Ref<PictureRecord> create() { return make<PictureRecord>(); }

    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override {
        // The span only views the caller's bytes, so they are copied to stay readable after the
        // call.
        reads.emplace_back(bytes.begin(), bytes.end());
    }
    void notifyFileWriteDone(bool succeeded) override { writes.push_back(succeeded); }

    std::vector<Bytes> reads;
    std::vector<bool> writes;
};

class Downloads : public support::EngineTest {
protected:
    /// The two integers that the host was handed with the newest download.
    std::pair<std::int64_t, std::int64_t> handedBack() const {
        const HostCall& call = host.calls().back();
        // The pair is always the last two arguments, so this works for reads and writes although a
        // write has one argument more. At least one call must have been recorded.
        const std::size_t last = call.arguments.size() - 1;
        return {call.longInteger(last - 1), call.longInteger(last)};
    }

    RecordingHost host;
};

TEST_F(Downloads, TellTheHostTheirTimeOutAttemptsAndTheTwoIntegers) {
    Ref<PictureRecord> record = PictureRecord::create();
    NativeInterface::readFileFromHttpURL("http://pic/1.png", record, record);
    NativeInterface::writeFileFromHttpURL("http://pic/2.png", "/data/2.png", record, record);
    NativeInterface::writeZipFileFromHttpURL("http://pic/3.zip", "/data/emotions/3", record, record);

    // The target is the record's listener part, which need not sit at the record's own address.
    const std::int64_t target = downloads::handle(static_cast<TargetNotifier*>(record.get()));
    const std::int64_t owner = downloads::handle(record.get());
    const std::vector<HostCall>& calls = host.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "readFileFromHttpURL_");
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;IIJJ)V");
    EXPECT_EQ(calls[0].arguments, (std::vector<HostValue>{std::string("http://pic/1.png"), std::int32_t{5000},
                                                          std::int32_t{5}, target, owner}));
    EXPECT_EQ(calls[1].method, "writeFileFromHttpURL_");
    EXPECT_EQ(calls[1].signature, "(Ljava/lang/String;Ljava/lang/String;IIJJ)V");
    // A write carries its path at index 1, which moves the attempts to index 3. A plain file gets
    // 3 attempts, a zip file 5.
    EXPECT_EQ(calls[1].integer(3), 3);
    EXPECT_EQ(calls[2].method, "writeZipFileFromHttpURL_");
    EXPECT_EQ(calls[2].integer(3), 5);
    // The local Ref counts as one and the three open downloads as one each, so 1 + 3 = 4.
    EXPECT_EQ(record->getReferenceCount(), 4) << "each download keeps the owner once";
}

TEST_F(Downloads, DeliverWhileSomebodyElseHoldsTheOwnerAndReleaseItOnce) {
    Ref<PictureRecord> record = PictureRecord::create();
    NativeInterface::readFileFromHttpURL("http://pic/1.png", record, record);
    const auto [target, owner] = handedBack();

    const Bytes picture{0x89, 'P', 'N', 'G'};
    // The buffer holds four bytes but the length says 3, so the last one must not arrive.
    entries::readFileDone(picture, 3, target, owner);
    EXPECT_THAT(record->reads, ElementsAre(Bytes{0x89, 'P', 'N'})) << "the length given says how many bytes count";
    EXPECT_EQ(record->getReferenceCount(), 1);

    // The pair was used up by the first end. Honouring it again would release the owner twice and
    // destroy the record under the local Ref.
    entries::readFileDone(picture, 4, target, owner);
    EXPECT_EQ(record->reads.size(), 1u) << "a second end of the same download does nothing";
    EXPECT_EQ(record->getReferenceCount(), 1);
}

TEST_F(Downloads, AnEmptyOrFailedReadDeliversNoBytes) {
    Ref<PictureRecord> record = PictureRecord::create();
    // The span is empty in each round. A length of 99 must not lead to reading past its end, and
    // each round still tells the record once, with no bytes, and releases it.
    for (const std::int64_t length : {0, -1, 99}) {
        NativeInterface::readFileFromHttpURL("http://pic/1.png", record, record);
        const auto [target, owner] = handedBack();
        entries::readFileDone({}, length, target, owner);
    }
    EXPECT_THAT(record->reads, ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));
    EXPECT_EQ(record->getReferenceCount(), 1);
}

TEST_F(Downloads, WritesReportSuccessOrFailure) {
    Ref<PictureRecord> record = PictureRecord::create();
    NativeInterface::writeFileFromHttpURL("http://pic/1.png", "/data/1.png", record, record);
    // The first pair is saved before the second request, because handedBack sees only the newest
    // call.
    const auto first = handedBack();
    NativeInterface::writeZipFileFromHttpURL("http://pic/2.zip", "/data/2", record, record);
    const auto second = handedBack();
    entries::writeFileDone(1, first.first, first.second);
    entries::writeFileDone(0, second.first, second.second);
    EXPECT_THAT(record->writes, ElementsAre(true, false));
    EXPECT_EQ(record->getReferenceCount(), 1);
}

TEST_F(Downloads, AnOwnerThatEverybodyElseDroppedHearsNothingAndEndsWithTheDownload) {
    const int objectsBefore = Object::getLiveCount();
    Weak<PictureRecord> watched;
    std::int64_t target = 0, owner = 0;
    {
        Ref<PictureRecord> record = PictureRecord::create();
        watched = record;
        NativeInterface::writeFileFromHttpURL("http://pic/1.png", "/data/1.png", record, record);
        // The pair must be taken inside the block. When the block ends the local Ref goes, and the
        // download holds the last reference.
        std::tie(target, owner) = handedBack();
    }
    ASSERT_NE(watched.get(), nullptr) << "the download keeps its owner";
    // Had the record been told, it would still be alive to record it; the sanitizers catch a use after it ends.
    entries::writeFileDone(1, target, owner);
    EXPECT_EQ(watched.get(), nullptr);
    // The live count is back at its starting value, so nothing else made by the request stays
    // behind.
    EXPECT_EQ(Object::getLiveCount(), objectsBefore);
}

TEST_F(Downloads, StrangeEndsFromTheHostDoNothing) {
    Ref<PictureRecord> record = PictureRecord::create();
    NativeInterface::readFileFromHttpURL("http://pic/1.png", record, record);
    const auto [target, owner] = handedBack();

    // Three ends that match no open download: no owner, an owner that was never handed out, and
    // the right owner with a null target. Two of the three leave a log line.
    entries::readFileDone(Bytes{1}, 1, target, 0);
    entries::readFileDone(Bytes{1}, 1, target, owner + 8);
    entries::readFileDone(Bytes{1}, 1, 0, owner);
    EXPECT_THAT(record->reads, IsEmpty());
    EXPECT_EQ(record->getReferenceCount(), 2) << "only the download's own pair ends it";
    EXPECT_EQ(logLines.size(), 2u);

    // The right pair still works afterwards, which shows that the strange ends did not use up the
    // download.
    entries::readFileDone(Bytes{1}, 1, target, owner);
    EXPECT_EQ(record->reads.size(), 1u);
}

TEST_F(Downloads, AHostThatCannotDownloadKeepsNothingAndNeverAnswers) {
    host.lack("readFileFromHttpURL_");
    Ref<PictureRecord> record = PictureRecord::create();
    NativeInterface::readFileFromHttpURL("http://pic/1.png", record, record);
    // No end will ever come from this host, so a reference kept here would never be released.
    EXPECT_EQ(record->getReferenceCount(), 1);
    EXPECT_EQ(downloads::pendingCount(), 0);
}

TEST_F(Downloads, ANullOwnerIsNeverAnswered) {
    Ref<PictureRecord> record = PictureRecord::create();
    NativeInterface::readFileFromHttpURL("http://pic/1.png", record, nullptr);
    const auto [target, owner] = handedBack();
    // A null owner is handed out as 0. The target is real, yet nothing keeps it alive, so it is
    // not told.
    EXPECT_EQ(owner, 0);
    entries::readFileDone(Bytes{1}, 1, target, owner);
    EXPECT_THAT(record->reads, IsEmpty());
}

}  // namespace
