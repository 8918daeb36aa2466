// Writes the golden streams of the NRBF codec tests with a real .NET binary formatter.
// Build it as the assembly "Snoutfield" so the streams name the game's library, then run it
// with the folder to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/nrbf/MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/nrbf
// The tests decode each stream to the value built here and encode that value back to the
// same bytes. A C++ value has no string identity, so no two places below share one string
// instance: every text is made fresh with S(), since literals are interned.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public enum RoleState {
    idle, planting, fishFarming, fishing, trading, mining, lumbering, technology, forging, feeding,
    cooking, warTechnology, bookMaking, fighting, giftGiving
}

namespace KoroGame {
    [Serializable]
    public class RoleSeri {
        public int roleID, pp, pp_Max, power, intelligence, diligent, luck;
        public int power_Extra, intelligence_Extra, diligent_Extra, luck_Extra, goodwill;
        public int power_Max, intelligence_Max, diligent_Max, luck_Max;
        public int weaponID, shieldID, ringID, woringPlaceID;
        public RoleState state;
    }
}

namespace Golden {
    public class Outer {
        public enum Inner { First, Second, Third }
    }

    // A private field of a generic base class, as the game's protected table values have.
    [Serializable]
    public abstract class ValueBase<T> {
        private string InternalData;
        protected ValueBase(string data) { InternalData = data; }
    }

    [Serializable]
    public class IntCell : ValueBase<int> {
        public IntCell(string data) : base(data) {}
    }

    [Serializable]
    public class Row {
        public int id;
        public IntCell cell;
        public IntCell[] cells;
        public string[] names;
        public List<RoleState> states;
    }

    [Serializable]
    public class Node {
        public string name;
        public Node left;
        public Node right;
        public Node extra;
    }

    [Serializable]
    public class Sparse {
        public string[] texts;
        public Node missing;
        public List<string> words;
    }

    [Serializable]
    public class Mixed {
        public float f;
        public double d;
        public long l;
        public ulong u;
        public byte b;
        public bool flag;
        public DateTime when;
        public int[] ints;
        public List<int> empty1;
        public List<int> empty2;
        public Dictionary<RoleState, int> byState;
        public Dictionary<string, int> byName;
        public Dictionary<int, int> cleared1;
        public Dictionary<int, int> cleared2;
        public Dictionary<int, int> never;
        public List<KoroGame.RoleSeri> pigs;
    }
}

static class MakeGolden {
    static string dir;

    static string S(string text) { return new string(text.ToCharArray()); }

    static void Write(string name, object value) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, value);
        File.WriteAllBytes(Path.Combine(dir, name + ".bin"), stream.ToArray());
    }

    // Pig n with every field distinct, so a field read into the wrong place shows.
    static KoroGame.RoleSeri Pig(int n) {
        int b = n * 100;
        return new KoroGame.RoleSeri {
            roleID = 4000 + n, pp = b + 1, pp_Max = b + 2, power = b + 3, intelligence = b + 4,
            diligent = b + 5, luck = b + 6, power_Extra = b + 7, intelligence_Extra = b + 8,
            diligent_Extra = b + 9, luck_Extra = -(b + 10), goodwill = b + 11, power_Max = b + 12,
            intelligence_Max = b + 13, diligent_Max = b + 14, luck_Max = b + 15, weaponID = 1000 + n,
            shieldID = 1100 + n, ringID = 1200 + n, woringPlaceID = 30000 + n,
            state = (RoleState)(n % 15)
        };
    }

    static void Main(string[] args) {
        dir = args.Length > 0 ? args[0] : ".";

        Write("root_int", -123456);
        Write("root_bool", true);
        Write("root_float", 2.5f);
        Write("root_double", -1e-300);
        Write("root_long", -5000000000L);
        Write("root_string", S("héllo wörld 猪"));
        Write("root_datetime", new DateTime(2026, 3, 14, 10, 0, 0, 123, DateTimeKind.Local));
        Write("root_enum", RoleState.giftGiving);
        Write("root_nested_enum", Golden.Outer.Inner.Third);

        var ints = new List<int>();
        for (int i = 1; i <= 5; i++) ints.Add(i * 11);
        Write("list_int", ints);

        var words = new List<string>();
        words.Add(S("alpha"));
        words.Add(S(""));
        words.Add(S("gamma"));
        Write("list_string", words);

        // Adds, removals, an overwrite and re-adds into the freed slots.
        var dic = new Dictionary<int, int>();
        for (int i = 1; i <= 6; i++) dic[i] = i * 10;
        dic.Remove(2);
        dic.Remove(5);
        dic[3] = 33;
        dic[7] = 70;
        dic[8] = 80;
        dic[9] = 90;
        Write("dict_int_int", dic);

        var cleared = new Dictionary<int, int>();
        cleared[1] = 1;
        cleared[2] = 2;
        cleared.Clear();
        Write("dict_int_int_cleared", cleared);

        Write("dict_int_int_never", new Dictionary<int, int>());

        var pigs = new Dictionary<int, KoroGame.RoleSeri>();
        for (int n = 1; n <= 4; n++) pigs[4000 + n] = Pig(n);
        pigs.Remove(4002);
        pigs[4005] = Pig(5);
        Write("dict_int_roles", pigs);

        var row = new Golden.Row();
        row.id = 7;
        row.cell = new Golden.IntCell(S("NDI="));
        row.cells = new Golden.IntCell[] { new Golden.IntCell(S("MQ==")), null, new Golden.IntCell(S("Mg==")) };
        row.names = new string[] { S("a"), S("b") };
        row.states = new List<RoleState>();
        row.states.Add(RoleState.mining);
        row.states.Add(RoleState.fighting);
        Write("generic_base", row);

        // One object held in several places, met again after others in between.
        var c = new Golden.Node { name = S("c") };
        var b2 = new Golden.Node { name = S("b"), left = c };
        var a = new Golden.Node { name = S("a"), left = b2, right = c, extra = b2 };
        Write("shared_ref", a);

        var sparse = new Golden.Sparse();
        sparse.texts = new string[300];
        sparse.texts[1] = S("one");
        sparse.texts[5] = S("five");
        sparse.words = new List<string>();
        sparse.words.Add(S("x"));
        sparse.words.Add(null);
        sparse.words.Add(S("y"));
        Write("nulls", sparse);

        var mixed = new Golden.Mixed();
        mixed.f = 1.25f;
        mixed.d = -2.5e-3;
        mixed.l = -9000000000L;
        mixed.u = 18000000000000000000UL;
        mixed.b = 200;
        mixed.flag = true;
        mixed.when = new DateTime(2025, 12, 31, 23, 59, 58, DateTimeKind.Utc);
        mixed.ints = new int[] { 3, -4, 5 };
        mixed.empty1 = new List<int>();
        mixed.empty2 = new List<int>();
        mixed.byState = new Dictionary<RoleState, int>();
        mixed.byState[RoleState.fishing] = 3;
        mixed.byState[RoleState.idle] = 9;
        mixed.byName = new Dictionary<string, int>();
        mixed.byName[S("wood")] = 12;
        mixed.byName[S("stone")] = 0;
        mixed.cleared1 = new Dictionary<int, int>();
        mixed.cleared1[5] = 5;
        mixed.cleared1.Clear();
        mixed.cleared2 = new Dictionary<int, int>();
        mixed.cleared2[6] = 6;
        mixed.cleared2.Clear();
        mixed.never = new Dictionary<int, int>();
        mixed.pigs = new List<KoroGame.RoleSeri>();
        mixed.pigs.Add(Pig(6));
        mixed.pigs.Add(Pig(7));
        Write("mixed", mixed);
    }
}
