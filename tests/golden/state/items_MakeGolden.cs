// Writes the golden "ITEMSDIC" stream (Dictionary<int, int>, item id to count) with a real .NET
// binary formatter:
//   mcs -out:/tmp/ItemsGolden.exe tests/golden/state/items_MakeGolden.cs
//   mono /tmp/ItemsGolden.exe tests/golden/state
// The dictionary is built by the same steps as the items test runs on ItemsModule, with the
// module's rules written out here: an addition to a held item writes the sum and then, for ids
// of 5 and above past 9999, the cap; a reduction writes the difference and then removes an id
// brought to 0.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

static class ItemsGolden {
    static Dictionary<int, int> dic = new Dictionary<int, int>();

    static void Add(int key, int count) {
        if (dic.ContainsKey(key)) {
            dic[key] = dic[key] + count;
            if (key >= 5 && dic[key] > 9999) dic[key] = 9999;
        } else {
            dic.Add(key, count);
        }
    }

    static void Reduce(int key, int count) {
        if (!dic.ContainsKey(key) || dic[key] < count) return;
        dic[key] = dic[key] - count;
        if (dic[key] == 0) dic.Remove(key);
    }

    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";
        Add(1, 500);
        Add(100, 3);
        Add(205, 9990);
        Add(205, 20);   // capped at 9999
        Add(301, 0);    // present with 0
        Reduce(100, 3); // removed
        Add(4, 50);     // takes the place of 100
        Reduce(1, 120);
        Add(402, 7);
        Reduce(4, 60);  // refused: only 50 held
        for (int id = 501; id <= 505; id++) Add(id, id - 500);
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, dic);
        File.WriteAllBytes(Path.Combine(dir, "items_itemsdic.bin"), stream.ToArray());
    }
}
