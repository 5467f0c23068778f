/*
 * Checks functions and fields looked up by name, and the packing of a struct into bytes through
 * its field table. Registered functions sit in one shared registry, which the fixture empties
 * around each test. Field tables are one per type and stay filled, so a test first makes sure its
 * type is described and then works through that table. The packer walks the same table, which ties
 * the byte layout to the fields registered there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "helpers/reflection/data_packer.h"
#include "helpers/reflection/extensions_reflection.h"
#include "helpers/reflection/fast_field.h"
#include "helpers/reflection/reflection_helpers.h"
#include "tests/support/log_capture.h"

using QORCode::QORReflection::FastField;
using QORCode::QORReflection::FieldTable;
using QORCode::QORReflection::Helpers;
using QORCode::QORSerializers::Data;
namespace ER = QORCode::QORReflection::ExtensionsReflection;

namespace {

struct Settings {};
using Activate = std::function<int(const Settings&)>;

// The registry is shared by the whole process, so leftovers from another test could turn an
// expected miss into a hit. The log capture is a member and therefore already listening when SetUp
// runs.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Helpers::ClearRegistry(); }
    void TearDown() override { Helpers::ClearRegistry(); }
    helixor::testing::LogCapture log{engine::LogChannel::Helpers};
};

TEST_F(RegistryTest, StaticLookupIgnoresLetterCase) {
    Helpers::RegisterStaticFunction<Activate>("Helixor.SomeLogic", "onActivate",
                                              [](const Settings&) { return 7; });
    const auto bound = Helpers::createStaticDelegateByName<Activate>("HELIXOR.SomeLogic", "ONACTIVATE");
    ASSERT_TRUE(bound);
    EXPECT_EQ(bound(Settings{}), 7);
    EXPECT_TRUE(log.Lines().empty());
}

// Three different misses, an unknown type name, an unknown function name and a known function
// asked for with another signature, all give an empty delegate and one log line each, hence three
// lines.
TEST_F(RegistryTest, MissesGiveNoneWithOneLogLine) {
    Helpers::RegisterStaticFunction<Activate>("Helixor.SomeLogic", "onActivate",
                                              [](const Settings&) { return 7; });
    EXPECT_FALSE(Helpers::createStaticDelegateByName<Activate>("Helixor.Other", "onActivate"));
    EXPECT_FALSE(Helpers::createStaticDelegateByName<Activate>("Helixor.SomeLogic", "onDeactivate"));
    using WrongSignature = std::function<void()>;
    EXPECT_FALSE(Helpers::createStaticDelegateByName<WrongSignature>("Helixor.SomeLogic", "onActivate"));
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(RegistryTest, InstanceAndMethodLookupsAreCaseSensitive) {
    struct Counter {
        int n = 0;
    };
    // The registered function is a factory: given an object, it returns a callable bound to it.
    // The closure holds the counter by reference, so the counter must outlive the delegate, and
    // two calls take n from 0 to 2.
    Helpers::RegisterInstanceFunction<Counter, std::function<int()>>(
        "Game.Counter", "bump", [](Counter& c) { return std::function<int()>([&c] { return ++c.n; }); });
    Counter counter;
    auto bump = Helpers::createNonStaticDelegate<std::function<int()>>(counter, "Game.Counter", "bump");
    ASSERT_TRUE(bump);
    bump();
    EXPECT_EQ(bump(), 2);
    EXPECT_FALSE(Helpers::createNonStaticDelegate<std::function<int()>>(counter, "game.counter", "bump"));

    Helpers::RegisterStaticFunction<int (*)()>("Game.Util", "Answer", [] { return 42; });
    // The two kinds of miss differ here: an unknown method on a known type returns an entry with a
    // null callable, while an unknown type throws. A caller has to test callable before using it.
    EXPECT_NE(Helpers::findStaticMethodByName("Game.Util", "Answer").callable, nullptr);
    EXPECT_EQ(Helpers::findStaticMethodByName("Game.Util", "answer").callable, nullptr);
    EXPECT_THROW(Helpers::findStaticMethodByName("Game.Nope", "Answer"), std::invalid_argument);
    EXPECT_EQ(QORCode::QORReflection::FastReflection::superFastMethodCalling(), 2);
}

struct Record {
    int count = 0;
    float scale = 1.0f;
    std::string name;
    bool flag = false;
    int hidden = 5;  // not public: never packed
};

struct Empty {};

struct WithList {
    std::vector<int> values;
};

// The table is a singleton, so the early return lets any test call this first without adding the
// fields twice. The false on hidden marks it as not public. Doubled has no storage of its own:
// reading gives count * 2, and writing stores v / 2, so an odd 7 would leave count at 3.
void DescribeRecord() {
    auto& table = FieldTable<Record>::Instance();
    if (!table.Members().empty()) return;
    table.Field("count", &Record::count)
        .Field("scale", &Record::scale)
        .Field("name", &Record::name)
        .Field("flag", &Record::flag)
        .Field("hidden", &Record::hidden, false)
        .Property<int>(
            "Doubled", [](const Record& r) { return r.count * 2; },
            [](Record& r, int v) { r.count = v / 2; });
}

TEST(FieldAccess, DelegatesAndMembersByName) {
    DescribeRecord();
    Record r;
    r.count = 3;
    const auto getCount = FastField::GetGetFieldDelegate<Record, int>("count");
    const auto setScale = FastField::GetSetFieldDelegate<Record, float>("scale");
    setScale(r, 2.5f);
    EXPECT_EQ(getCount(r), 3);
    EXPECT_EQ(r.scale, 2.5f);
    EXPECT_THROW((FastField::GetGetFieldDelegate<Record, int>("")), std::invalid_argument);
    EXPECT_THROW((FastField::GetGetFieldDelegate<Record, int>("missing")), std::invalid_argument);
    // The type must match the field exactly. An int field asked for as double is refused when the
    // delegate is fetched, not when it is called.
    EXPECT_THROW((FastField::GetGetFieldDelegate<Record, double>("count")), std::invalid_argument);
    EXPECT_TRUE(FastField::IsNullableType<std::optional<int>>());
    EXPECT_FALSE(FastField::IsNullableType<int>());

    EXPECT_EQ(ER::As<int>(ER::GetMemberValue(r, "Doubled")), 6);
    // SetMemberValue returns the value it replaced, which is why 5 is expected here and 9
    // afterwards.
    EXPECT_EQ(ER::As<int>(ER::SetMemberValue(r, "hidden", std::any(9))), 5);
    EXPECT_EQ(r.hidden, 9);
    EXPECT_THROW(ER::GetMemberValue(r, "count"), std::invalid_argument);  // public fields are not found
    EXPECT_THROW(ER::As<float>(ER::GetMemberValue(r, "Doubled")), std::bad_any_cast);
}

TEST(DataPacker, RoundTripAndRecordLayout) {
    DescribeRecord();
    Record r;
    r.count = -2;
    r.scale = 0.5f;
    r.name = "abc";
    r.flag = true;
    r.hidden = 77;
    const auto bytes = Data::StructToByteArray(r);
    // count: 4-byte length 5 (tag + int), then the tag and the value.
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 5);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[4], 'i');
    Record back;
    // Neither this 1 nor the packed object's 77 may survive; the 5 checked below shows that
    // unpacking starts from a fresh Record.
    back.hidden = 1;
    ASSERT_TRUE(Data::ByteArrayToStruct(bytes, back));
    EXPECT_EQ(back.count, -2);
    EXPECT_EQ(back.scale, 0.5f);
    EXPECT_EQ(back.name, "abc");
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.hidden, 5);  // default-constructed, not read

    EXPECT_TRUE(Data::StructToByteArray(Empty{}).empty());
    auto& listTable = FieldTable<WithList>::Instance();
    if (listTable.Members().empty()) listTable.Field("values", &WithList::values);
    // A vector has no packed form, so packing throws even though the list is empty. Reading the
    // same field through a delegate works, because that only needs the type to match.
    EXPECT_THROW(Data::StructToByteArray(WithList{}), std::invalid_argument);
    const auto getValues = FastField::GetGetFieldDelegate<WithList, std::vector<int>>("values");
    EXPECT_EQ(getValues(WithList{{1, 2}}).size(), 2u);
    Empty e;
    EXPECT_TRUE(Data::ByteArrayToStruct({}, e));
}

TEST(DataPacker, TruncatedAndRandomInputIsRefusedSafely) {
    DescribeRecord();
    Record r;
    r.name = "a longer name";
    const auto bytes = Data::StructToByteArray(r);
    // Every proper prefix must be refused, the empty one included, as Record has public fields to
    // read. The type without fields above accepts empty input.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        Record out;
        EXPECT_FALSE(Data::ByteArrayToStruct(std::span(bytes.data(), cut), out)) << cut;
    }
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
    for (int i = 0; i < 20000; ++i) {
        std::vector<std::uint8_t> junk(static_cast<std::size_t>(length(rng)));
        for (auto& b : junk) b = static_cast<std::uint8_t>(byte(rng));
        // Random bytes would nearly always fail at the first length. Every third buffer with room
        // for it gets a length of 5, which fits the int field, so that parsing gets further. The
        // result is ignored because a random buffer may happen to be valid; a crash or an
        // exception is what would fail the test.
        if (i % 3 == 0 && junk.size() >= 4)
            junk[0] = 5, junk[1] = junk[2] = junk[3] = 0;  // plausible first length
        Record out;
        (void)Data::ByteArrayToStruct(junk, out);
    }
}

}  // namespace
