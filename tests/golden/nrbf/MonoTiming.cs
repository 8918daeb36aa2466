// Times .NET's binary formatter on the values of bench/NrbfBench.cpp, for the comparison in
// bench/README.md:
//   mcs -optimize+ -out:/tmp/MonoTiming.exe tests/golden/nrbf/MonoTiming.cs && mono /tmp/MonoTiming.exe
using System;
using System.Collections.Generic;
using System.Diagnostics;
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

static class MonoTiming {
    static Dictionary<int, KoroGame.RoleSeri> MakePigs(int count) {
        var pigs = new Dictionary<int, KoroGame.RoleSeri>();
        for (int i = 0; i < count; i++) {
            var p = new KoroGame.RoleSeri();
            p.roleID = 4000 + i;
            p.pp = p.pp_Max = 100 + i % 50;
            p.power = 10 + i % 7;
            p.intelligence = 11 + i % 5;
            p.diligent = 12 + i % 3;
            p.luck = 13 + i % 11;
            p.power_Max = p.intelligence_Max = p.diligent_Max = p.luck_Max = 99;
            p.weaponID = i % 4 != 0 ? 0 : 1001;
            p.woringPlaceID = i % 3 != 0 ? 0 : 30000 + i;
            p.state = (RoleState)(i % 15);
            pigs[p.roleID] = p;
        }
        return pigs;
    }

    // Microseconds per call, the best of five rounds.
    static double Time(Action action, int reps) {
        for (int i = 0; i < reps / 5 + 1; i++) action();
        double best = double.MaxValue;
        for (int round = 0; round < 5; round++) {
            var watch = Stopwatch.StartNew();
            for (int i = 0; i < reps; i++) action();
            best = Math.Min(best, watch.Elapsed.TotalMilliseconds * 1000.0 / reps);
        }
        return best;
    }

    static void Main() {
        var formatter = new BinaryFormatter();
        foreach (int count in new[] { 200, 5000 }) {
            var pigs = MakePigs(count);
            var buffer = new MemoryStream();
            formatter.Serialize(buffer, pigs);
            byte[] bytes = buffer.ToArray();
            string text = Convert.ToBase64String(bytes);
            int reps = count == 200 ? 400 : 20;
            double encode = Time(() => { var s = new MemoryStream(); formatter.Serialize(s, pigs); s.ToArray(); }, reps);
            double decode = Time(() => formatter.Deserialize(new MemoryStream(bytes)), reps);
            double encode64 = Time(() => {
                var s = new MemoryStream();
                formatter.Serialize(s, pigs);
                Convert.ToBase64String(s.ToArray());
            }, reps);
            double decode64 = Time(() => formatter.Deserialize(new MemoryStream(Convert.FromBase64String(text))), reps);
            Console.WriteLine("{0} pigs, {1} bytes: encode {2:F0} us, decode {3:F0} us, encode+Base64 {4:F0} us, Base64+decode {5:F0} us",
                              count, bytes.Length, encode, decode, encode64, decode64);
        }

        // Base64 alone, on 1 MiB (bench BM_Base64Encode / BM_Base64Decode).
        var block = new byte[1 << 20];
        for (int i = 0; i < block.Length; i++) block[i] = (byte)(i * 131 + 7);
        string blockText = Convert.ToBase64String(block);
        double b64enc = Time(() => Convert.ToBase64String(block), 50);
        double b64dec = Time(() => Convert.FromBase64String(blockText), 50);
        Console.WriteLine("Base64 of 1 MiB: encode {0:F0} us ({1:F0} MB/s), decode {2:F0} us ({3:F0} MB/s)",
                          b64enc, block.Length / b64enc, b64dec, block.Length / b64dec);

        // The 500 held items as a save entry: the dictionary encoded and its Base64 text
        // (bench BM_ItemsEncode_500Held).
        var held = new Dictionary<int, int>();
        held[1] = 2000000000;
        for (int id = 5; id < 504; id++) held[id] = 10;
        double items = Time(() => {
            var s = new MemoryStream();
            formatter.Serialize(s, held);
            Convert.ToBase64String(s.ToArray());
        }, 2000);
        Console.WriteLine("500 held items, encode+Base64: {0:F1} us", items);
    }
}
