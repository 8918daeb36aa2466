// OrderedDict keeps .NET's Dictionary entry order, version and bucket count.
#include <gtest/gtest.h>

#include <string>

#include "engine/Error.h"
#include "engine/OrderedDict.h"

namespace {

using engine::OrderedDict;
namespace hash = engine::dotnet_hash;

using Dict = OrderedDict<int, int>;

std::vector<int> Keys(const Dict& d) {
    return d.Keys();
}

TEST(OrderedDict, KeysAddedAfterRemovalsTakeTheMostRecentlyFreedSlots) {
    Dict d;
    for (int i = 0; i < 6; ++i)
        d.Set(i, i);
    d.Remove(1);
    d.Remove(4);
    d.Remove(2);
    for (int k : {10, 11, 12, 13})
        d.Set(k, 0);
    // Measured on .NET: 10 takes 2's slot, 11 takes 4's, 12 takes 1's, 13 comes last.
    EXPECT_EQ(Keys(d), (std::vector<int>{0, 12, 10, 3, 11, 5, 13}));

    d.Clear();
    d.Set(7, 7);
    d.Set(8, 8);
    EXPECT_EQ(Keys(d), (std::vector<int>{7, 8}));
}

TEST(OrderedDict, VersionCountsAddsOverwritesRemovalsAndClears) {
    Dict d;
    d.Clear();  // .NET counts a Clear even of an empty dictionary
    EXPECT_EQ(d.Version(), 1);
    EXPECT_FALSE(d.Remove(5));
    EXPECT_EQ(d.Version(), 1);
    d.Set(1, 1);
    d.Set(1, 2);  // an overwrite
    EXPECT_TRUE(d.Remove(1));
    EXPECT_EQ(d.Version(), 4);
    EXPECT_FALSE(d.TryAdd(3, 3) && d.TryAdd(3, 4));
    EXPECT_EQ(d.Version(), 5);
    d[9] += 2;  // adds a default value, then writes through the reference
    EXPECT_EQ(d.Version(), 6);
    EXPECT_EQ(d.At(9), 2);
    EXPECT_THROW(d.Add(9, 1), engine::Error);
    EXPECT_THROW(d.At(42), engine::Error);
}

TEST(OrderedDict, BucketCountGrowsThroughDotNetsPrimes) {
    Dict d;
    EXPECT_EQ(d.BucketCount(), 0);
    std::vector<int> sizes;
    for (int i = 0; i < 20000; ++i) {
        d.Set(i, i);
        if (sizes.empty() || sizes.back() != d.BucketCount()) sizes.push_back(d.BucketCount());
    }
    // The sizes .NET's Dictionary goes through when filled one key at a time.
    EXPECT_EQ(sizes, (std::vector<int>{3, 7, 17, 37, 89, 197, 431, 919, 1931, 4049, 8419, 17519, 36353}));
    d.Clear();
    EXPECT_EQ(d.BucketCount(), 36353);

    EXPECT_EQ(Dict(10).BucketCount(), 11);
    EXPECT_EQ(Dict(0).BucketCount(), 0);

    // A freed slot is used before the table grows.
    Dict full;
    full.Set(1, 1);
    full.Set(2, 2);
    full.Set(3, 3);
    full.Remove(2);
    full.Set(4, 4);
    EXPECT_EQ(full.BucketCount(), 3);
    full.Set(5, 5);
    EXPECT_EQ(full.BucketCount(), 7);
}

TEST(OrderedDict, PrimesMatchDotNetBeyondTheTable) {
    EXPECT_EQ(hash::GetPrime(0), 3);
    EXPECT_EQ(hash::GetPrime(4), 7);
    EXPECT_EQ(hash::GetPrime(7200000), 7200007);
    EXPECT_EQ(hash::GetPrime(14398738), 14398753);
    EXPECT_EQ(hash::ExpandPrime(5999471), 11998949);
    EXPECT_EQ(hash::ExpandPrime(7199369), 14398753);
    EXPECT_EQ(hash::ExpandPrime(1100000000), hash::kMaxPrimeArrayLength);
    EXPECT_TRUE(hash::IsBucketCount(7));
    EXPECT_TRUE(hash::IsBucketCount(14398753));
    EXPECT_FALSE(hash::IsBucketCount(8));
    EXPECT_FALSE(hash::IsBucketCount(5));  // prime, but never a size .NET picks
}

TEST(OrderedDict, IteratesPairsInEntryOrderAndCopiesKeepEverything) {
    OrderedDict<std::string, int> d{{"b", 2}, {"a", 1}, {"c", 3}};
    d.Remove("a");
    d.Set("z", 26);
    std::string order;
    for (auto& [key, value] : d) {
        order += key;
        value *= 10;
    }
    EXPECT_EQ(order, "bzc");
    EXPECT_EQ(*d.Find("z"), 260);
    EXPECT_EQ(d.Find("a"), nullptr);

    OrderedDict<std::string, int> copy;
    copy.Set("x", 1);
    copy = d;
    EXPECT_TRUE(copy == d);
    EXPECT_EQ(copy.Version(), d.Version());
    copy.Set("y", 0);  // goes where the copied dictionary's next add would go
    d.Set("y", 0);
    EXPECT_EQ(copy.Keys(), d.Keys());
    int value = 0;
    EXPECT_TRUE(copy.TryGet("c", value));
    EXPECT_EQ(value, 30);
    EXPECT_EQ(copy.Count(), 4);
}

}  // namespace
