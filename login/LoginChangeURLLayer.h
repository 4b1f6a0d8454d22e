#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// One entry of the server switch's lists: a name, and whether it is the chosen one. A plain value, since the lists
/// outlive every scene and the engine too.
struct LoginURLServer {
    std::string name;
    bool selected = false;
};

/// A row of either list: the entry's name, red when chosen, dimmed while a finger is on it.
class LoginChangeURLCell : public TableViewCell {
public:
    static Ref<LoginChangeURLCell> create();

    void refreshCell(std::string_view text);
    void setIsSelected(bool selected);
    void setIsHighted(bool highlighted);

    const Label& getLabel() const { return *label_; }
    const Node& getContent() const { return *content_; }

private:
    bool init();

    Ref<Node> content_;
    Ref<Label> label_;
};

/// The developers' screen on the left of the login scene that points the game at a test server: a list of servers
/// (production first, then the build's test servers and any typed in), a list of the letters a to z, and a box to type
/// another server's name. The choice lasts for the rest of the process; `getChangeURL` applies it to every address.
class LoginChangeURLLayer : public Creatable<LoginChangeURLLayer, Layer>,
                            public TableViewDataSource,
                            public TableViewDelegate {
public:
    static constexpr float kWidth = 190;
    static constexpr Size kCellSize{kWidth, 40};
    /// The letter chosen at first: "t".
    static constexpr int kFirstLetter = 19;
    /// The most servers that the list can hold.
    static constexpr std::size_t kMostServers = 256;

    bool init();
    ~LoginChangeURLLayer() override;

    /// The address with the production host replaced by the chosen test server's, and a "test=" mark on a query
    /// that is open for one more parameter; unchanged while production is chosen.
    static std::string getChangeURL(std::string_view url);

    /// Reads the choice from the lists again, and shows it.
    void refreshURL(bool unused = false);
    void menuConfirmClick();

    int numberOfCellsInTableView(TableView& table) override;
    Size cellSizeForTable(TableView&) override { return kCellSize; }
    Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;
    void tableCellHighlight(TableView& table, TableViewCell& cell) override;
    void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

    const Label& getStatusLabel() const { return *statusLabel_; }
    EditBox& getFreeBox() const { return *freeBox_; }
    TableView& getServerTable() const { return *serverTable_; }
    TableView& getLetterTable() const { return *letterTable_; }

    /// The two lists and the chosen index of each, kept for the whole process.
    static const std::vector<LoginURLServer>& servers();
    static const std::vector<LoginURLServer>& letters();
    static int selectedServer() { return selectPos_; }
    static int selectedLetter() { return selectPos2_; }
    /// Back to production and the letter t, as at the start of the process.
    static void forgetChoice();

private:
    static void createServerURL();
    std::vector<LoginURLServer>& listOf(const TableView& table) const;

    static inline std::vector<LoginURLServer> serverArray_;
    static inline std::vector<LoginURLServer> serverArray2_;
    static inline int selectPos_ = 0;
    static inline int selectPos2_ = kFirstLetter;

    Ref<Label> statusLabel_;
    Ref<EditBox> freeBox_;
    Ref<TableView> serverTable_;
    Ref<TableView> letterTable_;
};

}  // namespace morvo
