// Writes the golden "ALLTECHNOLOGYDIC" stream (Dictionary<int, TechnologySeri>, effect id to
// record) with a real .NET binary formatter. Build it as the assembly "Snoutfield" so the
// stream names the game's library, then run it with the folder to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/state/tech_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/state
// The effects are raised by the same steps as the technology test runs on AllTechnologyModule:
// a raised effect adds one level and the value to its record; a new one starts at level 1.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class TechnologySeri {
    public int techLevel;
    public float techValue;

    public TechnologySeri(int techLevel, float techValue) {
        this.techLevel = techLevel;
        this.techValue = techValue;
    }
}

static class MakeGolden {
    static Dictionary<int, TechnologySeri> dic = new Dictionary<int, TechnologySeri>();

    static void AddTechnology(int technologyID, float value) {
        if (dic.ContainsKey(technologyID)) {
            dic[technologyID].techLevel += 1;
            dic[technologyID].techValue += value;
        } else {
            dic.Add(technologyID, new TechnologySeri(1, value));
        }
    }

    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";
        AddTechnology(101, 0.1f);
        AddTechnology(2, 0.1f);
        AddTechnology(105, 1f);
        AddTechnology(101, 0.2f);
        AddTechnology(12, 0.05f);
        AddTechnology(105, 1f);
        AddTechnology(106, 0.5f);

        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, dic);
        File.WriteAllBytes(Path.Combine(dir, "tech_alltechnologydic.bin"), stream.ToArray());
    }
}
