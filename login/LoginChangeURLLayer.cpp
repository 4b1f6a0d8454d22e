#include "login/LoginChangeURLLayer.h"

#include <array>

#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextTools.h"
#include "core/widgets/Buttons.h"
#include "login/forms/AccountPage.h"

namespace morvo {
namespace {

// The build's own servers: the production hosts in the order that addresses are searched for them, the test servers
// on offer, and the domain under which every test server answers.
constexpr std::array<std::string_view, 5> kProductionHosts{
    "www.morvo.example", "content.morvo.example", "game.morvo.example", "pay.morvo.example", "api.morvo.example",
};
constexpr std::array<std::string_view, 16> kTestServers{
    "qa1",    "qa2",    "qa3",    "qa4",    "dev1",  "dev2",  "dev3", "dev4",
    "stage1", "stage2", "stage3", "stage4", "perf1", "perf2", "demo", "beta",
};
constexpr std::string_view kTestDomain = "test.morvo.example";
constexpr std::string_view kProductionName = "正式區";

constexpr Opacity kBackOpacity = 240;
constexpr float kStatusBelowTop = 12;
constexpr float kStatusSize = 16;
constexpr Size kFreeBoxSize{140, 24};
constexpr float kFreeBoxX = 70;
constexpr float kFreeBoxBelowTop = 40;
constexpr Size kConfirmSize{40, 24};
constexpr float kConfirmX = 165;
constexpr float kConfirmTextSize = 12;
constexpr float kListsBelowTop = 60;
constexpr float kServerTableWidth = 149;
constexpr float kLetterTableX = 150;
constexpr float kLetterTableWidth = 40;
constexpr float kCellTextSize = 14;
constexpr Point kCellTextAt{0, 20};
constexpr Color kChosen{255, 0, 0};
constexpr Opacity kHighlighted = 150;

std::string statusText(std::string_view name, std::string_view letter) {
    return fmt::format("現在是:{}.{}", name, letter);
}

/// Marks the entry at the index chosen and every other one not.
void choose(std::vector<LoginURLServer>& list, std::size_t index) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].selected = i == index;
}

/// The first chosen entry, or the list's size when none is.
std::size_t chosenIn(const std::vector<LoginURLServer>& list) {
    const auto found = std::ranges::find_if(list, [](const LoginURLServer& entry) { return entry.selected; });
    return static_cast<std::size_t>(found - list.begin());
}

}  // namespace

Ref<LoginChangeURLCell> LoginChangeURLCell::create() {
    Ref<LoginChangeURLCell> cell = make<LoginChangeURLCell>();
    return cell->init() ? cell : nullptr;
}

bool LoginChangeURLCell::init() {
    content_ = Node::create();
    content_->setCascadeOpacity(true);
    content_->setCascadeColor(true);
    addChild(content_);
    label_ = Label::create("", {.size = kCellTextSize, .color = kBlack});
    content_->addChild(label_, kCellTextAt, anchor::Left);
    return true;
}

void LoginChangeURLCell::refreshCell(std::string_view text) {
    label_->setString(text);
}

void LoginChangeURLCell::setIsSelected(bool selected) {
    label_->setColor(selected ? kChosen : kBlack);
}

void LoginChangeURLCell::setIsHighted(bool highlighted) {
    content_->setOpacity(highlighted ? kHighlighted : kOpaque);
}

void LoginChangeURLLayer::createServerURL() {
    if (!serverArray_.empty()) return;
    serverArray_.push_back({std::string(kProductionName), true});
    for (const std::string_view name : kTestServers) serverArray_.push_back({std::string(name)});
    for (char letter = 'a'; letter <= 'z'; ++letter) serverArray2_.push_back({fmt::format("{:c}", letter)});
    serverArray2_[kFirstLetter].selected = true;
    selectPos_ = 0;
    selectPos2_ = kFirstLetter;
}

const std::vector<LoginURLServer>& LoginChangeURLLayer::servers() {
    return serverArray_;
}

const std::vector<LoginURLServer>& LoginChangeURLLayer::letters() {
    return serverArray2_;
}

void LoginChangeURLLayer::forgetChoice() {
    serverArray_.clear();
    serverArray2_.clear();
    createServerURL();
}

bool LoginChangeURLLayer::init() {
    const float height = visibleSize().height;
    setContentSize({kWidth, height});
    // On the left edge of what the screen shows.
    setPosition(visibleOrigin());
    addChild(ColorLayer::create(kBlack, kBackOpacity, {kWidth, height}), -1);
    statusLabel_ = Label::create("", {.size = kStatusSize});
    addChild(statusLabel_, Point{kWidth / 2, height - kStatusBelowTop});

    freeBox_ = EditBox::create(kFreeBoxSize, formFace("select_01.png", kFreeBoxSize),
                               formFace("select_01.png", kFreeBoxSize, true));
    freeBox_->setFontColor(kBlack);
    freeBox_->setPlaceholder("自行輸入測試區");
    freeBox_->setZoomOnTouchDown(false);
    addChild(freeBox_, Point{kFreeBoxX, height - kFreeBoxBelowTop});
    const Ref<Menu> confirm = Menu::create();
    confirm->setPosition({});
    confirm->addChild(Buttons::labelled("BT_send_01.png", kConfirmSize, localized("確認", Table::Common),
                                        {.size = kConfirmTextSize}, [this] { menuConfirmClick(); }),
                      Point{kConfirmX, height - kFreeBoxBelowTop});
    addChild(confirm);

    createServerURL();
    const float listHeight = height - kListsBelowTop;
    addChild(ColorLayer::create(kWhite, kOpaque, {kWidth, listHeight}), -1);
    addChild(ColorLayer::create(kBlack, kOpaque, {1, listHeight}), Point{kServerTableWidth, 0}, -1);
    serverTable_ = TableView::create(*this, {kServerTableWidth, listHeight}, this);
    addChild(serverTable_, Point{});
    letterTable_ = TableView::create(*this, {kLetterTableWidth, listHeight}, this);
    addChild(letterTable_, Point{kLetterTableX, 0});

    refreshURL();
    serverTable_->reloadData();
    return true;
}

LoginChangeURLLayer::~LoginChangeURLLayer() {
    for (TableView* table : {serverTable_.get(), letterTable_.get()}) {
        if (!table) continue;
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
}

std::vector<LoginURLServer>& LoginChangeURLLayer::listOf(const TableView& table) const {
    return &table == letterTable_.get() ? serverArray2_ : serverArray_;
}

void LoginChangeURLLayer::refreshURL(bool) {
    const std::size_t server = chosenIn(serverArray_);
    const std::size_t letter = chosenIn(serverArray2_);
    std::string letterName;
    if (letter < serverArray2_.size()) {
        letterName = serverArray2_[letter].name;
        selectPos2_ = static_cast<int>(letter);
    }
    if (server == serverArray_.size()) {
        selectPos_ = -1;
        statusLabel_->setString(statusText(freeBox_->getText(), letterName));
    } else {
        selectPos_ = static_cast<int>(server);
        statusLabel_->setString(server == 0 ? fmt::format("現在是:{}", kProductionName)
                                            : statusText(serverArray_[server].name, letterName));
    }
    serverTable_->reloadData();
    letterTable_->reloadData();
}

void LoginChangeURLLayer::menuConfirmClick() {
    const std::string& typed = freeBox_->getText();
    if (typed.empty()) return showPlainMessage("請輸入測試區帳號");
    bool matched = false;
    for (LoginURLServer& entry : serverArray_) {
        entry.selected = entry.name == typed;
        matched = matched || entry.selected;
    }
    if (!matched && serverArray_.size() < kMostServers) serverArray_.push_back({typed, true});
    refreshURL();
}

int LoginChangeURLLayer::numberOfCellsInTableView(TableView& table) {
    return static_cast<int>(listOf(table).size());
}

Ref<TableViewCell> LoginChangeURLLayer::tableCellAtIndex(TableView& table, int index) {
    Ref<LoginChangeURLCell> cell = table.dequeueCell<LoginChangeURLCell>();
    if (!cell) cell = LoginChangeURLCell::create();
    const LoginURLServer& entry = listOf(table)[static_cast<std::size_t>(index)];
    cell->refreshCell(entry.name);
    cell->setIsSelected(entry.selected);
    cell->setIsHighted(false);
    return cell;
}

void LoginChangeURLLayer::tableCellTouched(TableView& table, TableViewCell& cell) {
    std::vector<LoginURLServer>& list = listOf(table);
    if (cell.getIndex() < 0 || static_cast<std::size_t>(cell.getIndex()) >= list.size()) return;
    choose(list, static_cast<std::size_t>(cell.getIndex()));
    if (auto* row = dynamic_cast<LoginChangeURLCell*>(&cell)) row->setIsHighted(false);
    refreshURL();
}

void LoginChangeURLLayer::tableCellHighlight(TableView&, TableViewCell& cell) {
    if (auto* row = dynamic_cast<LoginChangeURLCell*>(&cell)) row->setIsHighted(true);
}

void LoginChangeURLLayer::tableCellUnhighlight(TableView&, TableViewCell& cell) {
    if (auto* row = dynamic_cast<LoginChangeURLCell*>(&cell)) row->setIsHighted(false);
}

std::string LoginChangeURLLayer::getChangeURL(std::string_view url) {
    std::string copy(url);
    const bool production = selectPos_ <= 0 || static_cast<std::size_t>(selectPos_) >= serverArray_.size() ||
                            static_cast<std::size_t>(selectPos2_) >= serverArray2_.size();
    if (production) return copy;
    const std::string& server = serverArray_[static_cast<std::size_t>(selectPos_)].name;
    const std::string& letter = serverArray2_[static_cast<std::size_t>(selectPos2_)].name;
    for (const std::string_view host : kProductionHosts) {
        if (copy.find(host) == std::string::npos) continue;
        CodeUtility::replaceString(copy, host, fmt::format("{}.{}.{}", server, letter, kTestDomain));
        break;
    }
    if (!copy.empty() && (copy.back() == '?' || copy.back() == '&')) return fmt::format("{}test={}&", copy, server);
    return copy;
}

}  // namespace morvo
