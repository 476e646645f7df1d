/*
 * Checks that player rows point at existing catalogue rows and that packed text columns have the
 * form their readers split. CheckLegacyRows runs the progress file's own checks once, then the
 * catalogue checks for each domain file, with the player rows compared against that domain again.
 * Rows are read through the shared CheckContext, which also collects the faults. Keys are compared
 * as text throughout.
 */
#include "store/validation/legacy_checks.h"

#include <set>

#include "store/validation/field_text.h"

namespace {

using Row = ReadOnlyDatabase::Row;
using field_text::IsInteger;
using field_text::Show;
using field_text::Split;

// Kept as text because it is bound as a query parameter for map_info.category.
constexpr const char* kCampaign = "1";

// A player table, the column naming a catalogue row, and that catalogue table and key.
struct Reference {
    // key only identifies the player row in a message; column is the value looked up among the
    // catalogueKey values.
    const char* table;
    const char* key;
    const char* column;
    const char* catalogue;
    const char* catalogueKey;
};

// Read through the domain file.
constexpr Reference kDomainReferences[] = {
    {"my_farm", "my_farmid", "farm_id", "farm_info", "farm_id"},
    {"my_map", "my_mapid", "map_id", "map_info", "map_id"},
    {"my_battle", "my_battleid", "battleid", "battle_info", "battle_id"},
    {"my_quest", "my_quest_id", "quest_id", "quest_info", "quest_id"},
};
// Read through the progress file.
constexpr Reference kProgressReferences[] = {
    {"my_products_land", "my_product_landid", "product_landid", "products_land", "products_landid"},
};

// The services split at the separator and drop empty pieces; every other piece must pass.
template <class Test>
bool EveryPiece(const std::optional<std::string>& text, char separator, Test test) {
    // NULL is treated as empty text, which has no pieces and so passes.
    for (const std::string& piece : Split(text.value_or(""), separator))
        if (!piece.empty() && !test(piece)) return false;
    return true;
}

bool IsStatus(const std::string& piece) { return piece == "0" || piece == "1" || piece == "2"; }

bool IsPercentage(const std::string& piece) {
    // The empty test is needed because the search finds no bad character in empty text.
    if (piece.empty() || piece.find_first_not_of("0123456789.") != std::string::npos) return false;
    // Both searches agree when there is one dot or none, so "12.5" and "40" pass while "1.2.3"
    // fails.
    return piece.find('.') == piece.rfind('.') && piece != ".";
}

// Four percentages joined by "_"; any other text leaves every factor of the farm at 1.
bool IsFarmFactor(const std::optional<std::string>& text) {
    // "10_20_5_2.5" passes; NULL splits into nothing and fails the count.
    const std::vector<std::string> pieces = Split(text.value_or(""), '_');
    if (pieces.size() != 4) return false;
    for (const std::string& piece : pieces)
        if (!IsPercentage(piece)) return false;
    return true;
}

// "resource,amount"; the farms read the amount and count anything else as 0.
bool IsResourceAmount(const std::optional<std::string>& text) {
    const std::vector<std::string> pieces = Split(text.value_or(""), ',');
    return pieces.size() == 2 && IsInteger(pieces[0]) && IsInteger(pieces[1]);
}

// Holds references only, so the context and the progress file must outlive it.
class LegacyCheck {
  public:
    LegacyCheck(CheckContext& check, const PackagedFile& progress) : check_(check), progress_(progress) {}

    void PlayerRows() {
        for (const Reference& reference : kProgressReferences) References(reference, progress_);
        const std::string& file = progress_.name;
        for (const Row& row : Select(progress_, "my_quest", "SELECT my_quest_id, quest_status FROM my_quest")) {
            if (!EveryPiece(row[1], ';', IsStatus))
                check_.Fault(file, "my_quest row " + Id(row) + ": quest_status " + Show(row[1]) +
                                       " is not a list of statuses 0, 1 and 2 separated by ';'");
        }
        // The ids of owned creatures, collected first so that the land rows below can be looked up
        // in them.
        std::set<std::string> owned;
        for (const Row& row : Select(progress_, "my_product", "SELECT my_productid FROM my_product"))
            owned.insert(Id(row));
        for (const Row& row :
             Select(progress_, "my_products_land", "SELECT my_product_landid, my_productid FROM my_products_land")) {
            if (!EveryPiece(row[1], ',', IsInteger)) {
                check_.Fault(file, "my_products_land row " + Id(row) + ": my_productid " + Show(row[1]) +
                                       " is not a list of owned creature ids separated by ','");
                // A malformed list gets one fault for the row, and its pieces aren't looked up.
                continue;
            }
            // Empty pieces and "0" need no creature: "12,0,15" looks up only 12 and 15, and each
            // missing one is a separate fault.
            for (const std::string& id : Split(row[1].value_or(""), ','))
                if (!id.empty() && id != "0" && !owned.count(id))
                    check_.Fault(file,
                                 "my_products_land row " + Id(row) + ": creature " + id + " has no my_product row");
        }
    }

    void Catalogue(const PackagedFile& domain) {
        for (const Reference& reference : kDomainReferences) References(reference, domain);
        const std::string& file = domain.name;

        std::set<std::string> maps;
        for (const Row& row : Select(domain, "map_info", "SELECT map_id FROM map_info")) maps.insert(Id(row));
        // Filled while the battles are read, so one pass serves both directions: battles without a
        // map, then campaign maps without battles.
        std::set<std::string> mapsWithBattles;
        for (const Row& row : Select(domain, "battle_info", "SELECT battle_id, map_id FROM battle_info")) {
            mapsWithBattles.insert(row[1].value_or(""));
            // Without the Usable test, a map_info that can't be read would leave no known maps and
            // blame each battle for it.
            if (check_.Usable(file, "map_info") && !maps.count(row[1].value_or("")))
                check_.Fault(file, "battle_info row " + Id(row) + ": map_id " + Show(row[1]) + " has no map_info row");
        }
        // The same guard the other way round: unread battles would make campaign maps look empty.
        if (check_.Usable(file, "battle_info")) {
            for (const Row& row :
                 Select(domain, "map_info", "SELECT map_id FROM map_info WHERE category = ?", {kCampaign}))
                if (!mapsWithBattles.count(Id(row)))
                    check_.Fault(file, "map_info row " + Id(row) + ": campaign map has no battle_info rows");
        }

        for (const Row& row :
             Select(domain, "quest_info", "SELECT quest_id, quest_step, quest_reward FROM quest_info")) {
            // The names follow the order of the selected columns, since names[i] labels row[1 +
            // i].
            const char* names[] = {"quest_step", "quest_reward"};
            for (int i = 0; i < 2; ++i)
                if (!EveryPiece(row[1 + i], ';', IsInteger))
                    check_.Fault(file, "quest_info row " + Id(row) + ": " + names[i] + " " + Show(row[1 + i]) +
                                           " is not a list of whole numbers separated by ';'");
        }

        for (const Row& row :
             Select(domain, "farm_info", "SELECT farm_id, farm_factor, collect_amount, buy_price FROM farm_info")) {
            if (!IsFarmFactor(row[1]))
                check_.Fault(file, "farm_info row " + Id(row) + ": farm_factor " + Show(row[1]) +
                                       " is not four percentages joined by '_'");
            // Offset by two here, because farm_factor takes row[1].
            const char* names[] = {"collect_amount", "buy_price"};
            for (int i = 0; i < 2; ++i)
                if (!IsResourceAmount(row[2 + i]))
                    check_.Fault(file, "farm_info row " + Id(row) + ": " + names[i] + " " + Show(row[2 + i]) +
                                           " is not a resource and an amount separated by ','");
        }

        // The query does the filtering, so each row returned, such as one with factor 0, is a
        // fault.
        for (const Row& row :
             Select(domain, "element_factor", "SELECT eleid, factor FROM element_factor WHERE NOT (factor > 0)"))
            check_.Fault(file, "element_factor row " + Id(row) + ": factor " + Show(row[1]) + " is not above 0");
    }

  private:
    // Expects the key as the first selected column. A NULL key becomes "?", which a NULL
    // reference, looked up as "", doesn't match.
    static std::string Id(const Row& row) { return row[0].value_or("?"); }

    // Appends the ordering by the first column, giving faults a steady order, so the passed sql
    // may end in a WHERE clause but not in its own ORDER BY or a semicolon.
    std::vector<Row> Select(const PackagedFile& file, const std::string& table, const std::string& sql,
                            const std::vector<std::string>& params = {}) {
        return check_.Rows(file.name, *file.db, table, sql + " ORDER BY 1", params);
    }

    // Each player row of the progress file whose catalogue row `catalogue` lacks is a fault
    // of its own.
    void References(const Reference& r, const PackagedFile& catalogue) {
        // An unusable catalogue would otherwise yield no keys and turn each player row into a
        // fault.
        if (!check_.Usable(catalogue.name, r.catalogue)) return;
        std::set<std::string> keys;
        for (const Row& row :
             Select(catalogue, r.catalogue, std::string("SELECT ") + r.catalogueKey + " FROM " + r.catalogue))
            keys.insert(Id(row));
        // Player rows come from the progress file even when the catalogue is a domain file. Table
        // and column names can't be bound as parameters, so they are joined in from the constant
        // tables above.
        for (const Row& row :
             Select(progress_, r.table, std::string("SELECT ") + r.key + ", " + r.column + " FROM " + r.table)) {
            if (keys.count(row[1].value_or(""))) continue;
            // The catalogue's file is named only when it differs from the progress file, under
            // which the fault is filed.
            const std::string where = catalogue.name == progress_.name ? "" : " in " + catalogue.name;
            check_.Fault(progress_.name, std::string(r.table) + " row " + Id(row) + ": " + r.column + " " +
                                             Show(row[1]) + " has no " + r.catalogue + " row" + where);
        }
    }

    CheckContext& check_;
    const PackagedFile& progress_;
};

}  // namespace

// Pairs each table that Catalogue reads from a domain file with its key column. products_land is
// absent because its rows are looked up in the progress file.
const std::vector<std::pair<std::string, std::string>>& LegacyCatalogueTables() {
    static const std::vector<std::pair<std::string, std::string>> tables = {
        {"map_info", "map_id"},     {"battle_info", "battle_id"}, {"farm_info", "farm_id"},
        {"quest_info", "quest_id"}, {"element_factor", "eleid"},
    };
    return tables;
}

void CheckLegacyRows(CheckContext& check, const PackagedFile& progress, const std::vector<PackagedFile>& domains) {
    LegacyCheck legacy(check, progress);
    legacy.PlayerRows();
    // A player row whose farm is missing from two domains is reported twice, once for each; with
    // no domains, only the progress checks run.
    for (const PackagedFile& domain : domains) legacy.Catalogue(domain);
}
