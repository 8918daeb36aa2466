// Writes the golden "VISITORCENTERDIC" stream (Dictionary<KoroGame.VisitorCenterModule+VisitorPart,
// int>) with a real .NET binary formatter. Build it as the assembly "Snoutfield" so the stream
// names the game's library, then run it with the folder to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/state/visitor_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/state
// The dictionary is built by the same steps as the golden test runs on VisitorCenterModule: the
// six parts added on a first start, then one hour of income with one farm plot and the centre
// not built (150 coins for the farm), each part written once.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

namespace KoroGame {
    public class VisitorCenterModule {
        public enum VisitorPart { home, farm, fish, zoo, lumbering, mining }
    }
}

static class MakeGolden {
    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";
        var dic = new Dictionary<KoroGame.VisitorCenterModule.VisitorPart, int>();
        foreach (KoroGame.VisitorCenterModule.VisitorPart part in Enum.GetValues(typeof(KoroGame.VisitorCenterModule.VisitorPart)))
            dic.Add(part, 0);
        var keys = new List<KoroGame.VisitorCenterModule.VisitorPart>(dic.Keys);
        foreach (var part in keys)
            dic[part] = dic[part] + (part == KoroGame.VisitorCenterModule.VisitorPart.farm ? 150 : 0);
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, dic);
        File.WriteAllBytes(Path.Combine(dir, "visitor_visitorcenterdic.bin"), stream.ToArray());
    }
}
