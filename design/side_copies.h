// The side copies of the design run: for every moment and shear carrier, the
// working records its designer works on and the right and left records they
// are loaded from and stored back into. Private to design.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class Side { Right, Left };

/// One working value with its right and left copies: how it is loaded from
/// a side and stored back into it.
class SideCopy {
  public:
    /// The plain copy: working := side's, side's := working.
    template <class T>
    SideCopy(T& working, T& right, T& left)
        : load_([&working, &right, &left](Side s) { working = s == Side::Right ? right : left; }),
          store_(
              [&working, &right, &left](Side s) { (s == Side::Right ? right : left) = working; }) {}
    /// A copy with rules of its own.
    SideCopy(std::function<void(Side)> load, std::function<void(Side)> store)
        : load_(std::move(load)), store_(std::move(store)) {}

    void Load(Side s) const { load_(s); }
    void Store(Side s) const {
        if (store_) store_(s);
    }

  private:
    std::function<void(Side)> load_;
    std::function<void(Side)> store_;
};

/// What one carrier's designer works on. Each list is loaded in order (a
/// rule may read a record loaded before it); only the first is stored back.
struct CarrierCopies {
    std::vector<SideCopy> loadAndStore;
    std::vector<SideCopy> loadOnly;
    /// Loaded and stored as well, in FEMA-350 mode only.
    std::vector<SideCopy> femaLoadAndStore;
};

/// Fills the carrier's working records from the side.
void LoadSide(const CarrierCopies& copies, Side side);
/// Copies the carrier's working records back into the side.
void StoreSide(const CarrierCopies& copies, Side side);

/// The records of the moment carrier `kind` of a side of a column joint
/// (ConnectionTypeCode `code`); null for "None" and any other text.
const CarrierCopies* MomentCopies(const std::string& kind, int code);

/// How a side's shear connection is set up.
enum class ShearSetting {
    ColumnJoint,         ///< a beam framing into a column
    ColumnWebWithMoment, ///< a single plate of a beam with a moment, to a column web
    GirderOrSplice,      ///< a beam to a girder or in a beam splice
};

/// The records of the shear carrier `kind`; null for any other text.
const CarrierCopies* ShearCopies(const std::string& kind, ShearSetting setting);
