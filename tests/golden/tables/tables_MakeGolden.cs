// Writes golden data-table blobs with a real .NET binary formatter: Dictionary<key, record> of
// ItemsData, BuildingData, TradeRoutesData and TimerCheckData, each with a few rows. Build it as
// the assembly "Snoutfield" so the streams name the game's library, then run it with the folder
// to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/tables/tables_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/tables
// The rows are those of the CSV sources in tests/tables/TableGoldenTest.cpp, cell for cell; a
// protected value is stored as the table compiler stores it (the value printed with the
// invariant culture, as ASCII, in Base64) and an empty cell is null. No two places share one
// string instance (literals are interned, so every text is made fresh with S()), except the
// empty text: .NET has only the one, String.Empty, so every empty list element after the first
// in a stream refers back to it.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// The protected values: the stored text is the one field, private to the generic base.
// (Only the formatter reads the field, hence the pragma.)
#pragma warning disable 414
[Serializable]
public abstract class Xvalue<T> {
    private string InternalData;
#pragma warning restore 414

    protected void Set(T value) {
        InternalData = Convert.ToBase64String(Encoding.ASCII.GetBytes(ConvertToString(value)));
    }

    protected abstract string ConvertToString(T value);
}

[Serializable]
public class Xint : Xvalue<int> {
    public Xint(int value) { Set(value); }
    protected override string ConvertToString(int value) {
        return value.ToString(CultureInfo.InvariantCulture);
    }
}

[Serializable]
public class Xfloat : Xvalue<float> {
    public Xfloat(float value) { Set(value); }
    // The general format with 7 significant digits, as Single.ToString() prints.
    protected override string ConvertToString(float value) {
        return value.ToString("G7", CultureInfo.InvariantCulture);
    }
}

[Serializable]
public class Xbool : Xvalue<bool> {
    public Xbool(bool value) { Set(value); }
    protected override string ConvertToString(bool value) { return value ? "True" : "False"; }
}

[Serializable]
public class ItemsData {
    public int ItemID;
    public string Type;
    public string Name;
    public Xbool IsSpecial;
    public Xint Level;
    public Xint TimeNeed;
    public Xint PerHarvestCount;
    public Xint Round;
    public Xint Price;
    public Xint CorItemID;
    public string Picture;
    public string[] AnimatorArrary;
    public string Introduction;
    public string NameForData;
}

[Serializable]
public class BuildingData {
    public enum BuildingEnum {
        None, house, pub, market, smithy, school, technology, warTechnology, restaurant,
        visitorCenter, fryTechnology, seedTechnology, tradeScene, statuary, king, fertilizer,
        fodder, fightHouse
    }
    public enum BuildEnum { None, Home }

    public int BuildingID;
    public BuildingEnum BuildingType;
    public BuildEnum BuildType;
    public string BuildingName;
    public Xint MaxLevel;
    public Xint BuildingLevel;
    public Xint[] ResourceCount;
    public Xint[] ResourceAdd;
    public Xint BuildTimeNeed;
    public string BasePrefab;
    public string[] BuildingPrefab;
    public string Message;
    public string Instructions;
    public string LevelText;
    public string Picture;
}

[Serializable]
public class TradeRoutesData {
    public int TradeRouteID;
    public string TradeName;
    public Xint TradeType;
    public Xint LevelMax;
    public string Icon;
    public string Map;
    public Xint Resources1;
    public Xint Resources2;
    public Xint[] Resources1Count;
    public Xfloat[] Rate;
    public Xint Count;
    public Xint TimeNeed;
    public Xint TimeAdd;
    public Xint UpgradeCost;
    public Xint CostAdd;
    public string Message;
}

[Serializable]
public class TimerCheckData {
    public enum TimerCheckEnum {
        None, MINING, LUMBERING, FISH, FARM, SMITHY, SCHOOL, RESTAURANT, TECHNOLOGY, WARTECH,
        TRADE, KING, EXPEDITION
    }

    public TimerCheckEnum TimerCheckType;
    public Xint MinID;
    public Xint MaxID;
    public string Name;
}

static class MakeGolden {
    static string dir;

    static string S(string text) { return text == null ? null : new string(text.ToCharArray()); }

    static string[] Texts(params string[] texts) {
        var list = new string[texts.Length];
        for (int i = 0; i < texts.Length; i++) list[i] = S(texts[i]);
        return list;
    }

    static Xint[] Ints(params int[] values) {
        var list = new Xint[values.Length];
        for (int i = 0; i < values.Length; i++) list[i] = new Xint(values[i]);
        return list;
    }

    static Xfloat[] Floats(params float[] values) {
        var list = new Xfloat[values.Length];
        for (int i = 0; i < values.Length; i++) list[i] = new Xfloat(values[i]);
        return list;
    }

    static void Write(string name, object value) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, value);
        File.WriteAllBytes(Path.Combine(dir, name + ".bin"), stream.ToArray());
    }

    static void Main(string[] args) {
        dir = args.Length > 0 ? args[0] : ".";

        // Keys out of order; the third row has only empty cells besides its texts; the first
        // two lists hold empty texts, which are one object.
        var items = new Dictionary<int, ItemsData>();
        items.Add(205, new ItemsData {
            ItemID = 205, Type = S("seed"), Name = S("小麦种子"), IsSpecial = new Xbool(false),
            Level = new Xint(2), TimeNeed = new Xint(90), PerHarvestCount = new Xint(3),
            Round = new Xint(2), Price = new Xint(15), CorItemID = new Xint(305),
            Picture = S("icons/items/205"),
            AnimatorArrary = Texts("crops/wheat_1", "", "crops/wheat_3"),
            Introduction = S("种下后{0}分钟成熟。"), NameForData = S("小麦种子")
        });
        items.Add(4, new ItemsData {
            ItemID = 4, Type = S("resources"), Name = S("钻石"), IsSpecial = new Xbool(true),
            Level = new Xint(1), TimeNeed = new Xint(0), PerHarvestCount = new Xint(0),
            Round = new Xint(0), Price = new Xint(10), CorItemID = new Xint(0),
            Picture = S("icons/items/4"), AnimatorArrary = Texts("", ""),
            Introduction = S("珍贵的宝石，可以加速一切。"), NameForData = S("钻石")
        });
        items.Add(101, new ItemsData {
            ItemID = 101, Type = S("other"), Name = S("旧地图"), IsSpecial = null,
            Level = new Xint(-3), TimeNeed = null, PerHarvestCount = null, Round = null,
            Price = new Xint(2147483647), CorItemID = null, Picture = null, AnimatorArrary = null,
            Introduction = S("A \"torn\" map, of somewhere"), NameForData = null
        });
        Write("ItemsData", items);

        var buildings = new Dictionary<int, BuildingData>();
        buildings.Add(22002, new BuildingData {
            BuildingID = 22002, BuildingType = BuildingData.BuildingEnum.house,
            BuildType = BuildingData.BuildEnum.Home, BuildingName = S("民房"),
            MaxLevel = new Xint(5), BuildingLevel = new Xint(1),
            ResourceCount = Ints(200, 100, 50), ResourceAdd = Ints(150, 80, 60),
            BuildTimeNeed = new Xint(60), BasePrefab = S("buildings/house/base"),
            BuildingPrefab = Texts("buildings/house/level1", "buildings/house/level2"),
            Message = S("民房：小镇不可缺少的建筑。"), Instructions = S("民房的使用说明"),
            LevelText = S("民房等级"), Picture = S("icons/buildings/22002")
        });
        buildings.Add(22010, new BuildingData {
            BuildingID = 22010, BuildingType = BuildingData.BuildingEnum.fightHouse,
            BuildType = BuildingData.BuildEnum.None, BuildingName = S("战斗屋"),
            MaxLevel = new Xint(3), BuildingLevel = new Xint(4), ResourceCount = Ints(0),
            ResourceAdd = null, BuildTimeNeed = null, BasePrefab = S("buildings/fight/base"),
            BuildingPrefab = null, Message = null, Instructions = null, LevelText = null,
            Picture = S("icons/buildings/22010")
        });
        Write("BuildingData", buildings);

        // Rates that print exactly, that need rounding to 7 digits, and in exponent form.
        var routes = new Dictionary<int, TradeRoutesData>();
        routes.Add(16001, new TradeRoutesData {
            TradeRouteID = 16001, TradeName = S("松林商路"), TradeType = new Xint(0),
            LevelMax = new Xint(0), Icon = S("icons/trade/16001"), Map = S("trade/maps/16001"),
            Resources1 = new Xint(2), Resources2 = new Xint(1),
            Resources1Count = Ints(20, 30, 40, 50, 60),
            Rate = Floats(3f, 3.2f, 0.1f, 1.35f, -0.5f),
            Count = new Xint(60), TimeNeed = new Xint(600), TimeAdd = new Xint(120),
            UpgradeCost = new Xint(500), CostAdd = new Xint(500),
            Message = S("运出{0}个{1}，换回{2}个{3}。")
        });
        routes.Add(16007, new TradeRoutesData {
            TradeRouteID = 16007, TradeName = S("远洋商路"), TradeType = new Xint(1),
            LevelMax = new Xint(3), Icon = S("icons/trade/16007"), Map = null,
            Resources1 = new Xint(31), Resources2 = new Xint(4), Resources1Count = Ints(7),
            Rate = Floats(12345678f, 2.5E-05f, 1.0000001f), Count = null, TimeNeed = new Xint(900),
            TimeAdd = null, UpgradeCost = null, CostAdd = null, Message = null
        });
        Write("TradeRoutesData", routes);

        var checks = new Dictionary<TimerCheckData.TimerCheckEnum, TimerCheckData>();
        checks.Add(TimerCheckData.TimerCheckEnum.FARM, new TimerCheckData {
            TimerCheckType = TimerCheckData.TimerCheckEnum.FARM, MinID = new Xint(1),
            MaxID = new Xint(12), Name = S("农田")
        });
        checks.Add(TimerCheckData.TimerCheckEnum.MINING, new TimerCheckData {
            TimerCheckType = TimerCheckData.TimerCheckEnum.MINING, MinID = new Xint(51),
            MaxID = new Xint(56), Name = S("矿场")
        });
        checks.Add(TimerCheckData.TimerCheckEnum.EXPEDITION, new TimerCheckData {
            TimerCheckType = TimerCheckData.TimerCheckEnum.EXPEDITION, MinID = new Xint(231),
            MaxID = null, Name = S("探索")
        });
        Write("TimerCheckData", checks);
    }
}
