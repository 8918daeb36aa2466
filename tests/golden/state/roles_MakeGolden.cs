// Writes the golden "ROLEDIC" streams (Dictionary<int, KoroGame.RoleSeri>) with a real .NET
// binary formatter. Build it as the assembly "Snoutfield" so the streams name the game's
// library, then run it with the folder to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/state/roles_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/state
//
// roles_roledic.bin: the dictionary is built by the same steps as the roles test runs on
// RoleModule, with the records' numbers written out as the module's rules leave them. Pigs
// 4001, 4003, 4005 and 4008 join with records kept by the store of departed pigs (so that no
// random spread is involved); 4003 is dismissed and 4010 joins into its place. Then 4001 wears
// weapon 1003 and shield 1101, 4005 joins the adventure team (work place 231, fighting), 4008
// spends the stamina of a farm job (5), 4010 reads 3 points of power and wears tool 1201.
//
// roles_aliased.bin: one record object held under two keys, written once and referred to.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public enum RoleState {
    idle, planting, fishFarming, fishing, trading, mining, lumbering, technology, forging, feeding,
    cooking, warTechnology, bookMaking, fighting, giftGiving
}

namespace KoroGame {
    [Serializable]
    public class RoleSeri {
        public int roleID;
        public int pp;
        public int pp_Max;
        public int power;
        public int intelligence;
        public int diligent;
        public int luck;
        public int power_Extra;
        public int intelligence_Extra;
        public int diligent_Extra;
        public int luck_Extra;
        public int goodwill;
        public int power_Max;
        public int intelligence_Max;
        public int diligent_Max;
        public int luck_Max;
        public int weaponID;
        public int shieldID;
        public int ringID;
        public int woringPlaceID;
        public RoleState state;

        // A record with the given attributes and the stamina and caps of the pig's table row.
        public RoleSeri(int roleID, int power, int intelligence, int diligent, int luck, int pp,
                        int powerMax, int intelligenceMax, int diligentMax, int luckMax) {
            this.roleID = roleID;
            this.pp = pp;
            this.pp_Max = pp;
            this.power = power;
            this.intelligence = intelligence;
            this.diligent = diligent;
            this.luck = luck;
            this.power_Max = powerMax;
            this.intelligence_Max = intelligenceMax;
            this.diligent_Max = diligentMax;
            this.luck_Max = luckMax;
            this.state = RoleState.idle;
        }
    }
}

static class RolesGolden {
    static void Write(string dir, string name, object value) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, value);
        File.WriteAllBytes(Path.Combine(dir, name), stream.ToArray());
    }

    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";

        var dic = new Dictionary<int, KoroGame.RoleSeri>();
        var p4001 = new KoroGame.RoleSeri(4001, 17, 14, 18, 22, 70, 56, 57, 72, 58);
        var p4003 = new KoroGame.RoleSeri(4003, 20, 12, 16, 11, 70, 72, 68, 56, 73);
        var p4005 = new KoroGame.RoleSeri(4005, 24, 21, 22, 22, 80, 97, 84, 89, 93);
        var p4008 = new KoroGame.RoleSeri(4008, 30, 36, 27, 38, 90, 111, 120, 126, 122);
        var p4010 = new KoroGame.RoleSeri(4010, 29, 33, 28, 37, 90, 114, 121, 120, 115);
        dic.Add(4001, p4001);
        dic.Add(4003, p4003);
        dic.Add(4005, p4005);
        dic.Add(4008, p4008);
        dic.Remove(4003);
        dic.Add(4010, p4010);

        // Weapon 1003 (15, 0, 4, 2) and shield 1101 (0, 5, 0, 1).
        p4001.weaponID = 1003;
        p4001.shieldID = 1101;
        p4001.power_Extra = 15;
        p4001.intelligence_Extra = 5;
        p4001.diligent_Extra = 4;
        p4001.luck_Extra = 3;
        p4005.woringPlaceID = 231;
        p4005.state = RoleState.fighting;
        p4008.pp -= 5;
        p4010.power += 3;
        p4010.ringID = 1201;
        Write(dir, "roles_roledic.bin", dic);

        var aliased = new Dictionary<int, KoroGame.RoleSeri>();
        var shared = new KoroGame.RoleSeri(4012, 41, 38, 43, 42, 100, 131, 151, 132, 154);
        aliased.Add(4012, shared);
        aliased.Add(4013, new KoroGame.RoleSeri(4013, 52, 53, 49, 49, 110, 177, 166, 174, 170));
        aliased.Add(4014, shared);
        Write(dir, "roles_aliased.bin", aliased);
    }
}
