// Writes the golden "MININGLAYOUTDIC" stream (Dictionary<int, List<MiningLayout>>) and the
// golden "BRANCHADVENTUREDIC" stream (Dictionary<int, List<BranchAdventureSeri>>) with a real
// .NET binary formatter. Build it as the assembly "Snoutfield" so the streams name the game's
// library, then run it with the folder to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/state/stock_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/state
// Each dictionary is built by the same steps as the tests run on the modules:
//   mining: lands 1, 2 and 3 laid out, land 2 restored (its layout removed), land 4 laid out
//   into its place, land 1 laid out anew;
//   branch adventures: pig 4005 opens type 1 (17001), then type 2 (17003); 17001 is won,
//   which opens 17002; 17002 is won, the last of type 1.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class MiningLayout {
    public int posIndex;
    public int picIndex;

    public MiningLayout(int posIndex, int picIndex) {
        this.posIndex = posIndex;
        this.picIndex = picIndex;
    }
}

[Serializable]
public class BranchAdventureSeri {
    public int branchAdventureID;
    public int state;

    public BranchAdventureSeri(int branchAdventureID, int state) {
        this.branchAdventureID = branchAdventureID;
        this.state = state;
    }
}

static class MakeGolden {
    static List<MiningLayout> Rocks(params int[] pairs) {
        var list = new List<MiningLayout>();
        for (int i = 0; i < pairs.Length; i += 2) list.Add(new MiningLayout(pairs[i], pairs[i + 1]));
        return list;
    }

    static void Write(string path, object value) {
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, value);
        File.WriteAllBytes(path, stream.ToArray());
    }

    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";

        var mining = new Dictionary<int, List<MiningLayout>>();
        mining[1] = Rocks(0, 2, 1, 0, 2, 1, 0, 3, 1, 1, 2, 0);
        mining[2] = Rocks(0, 1, 1, 1, 2, 2, 0, 0, 1, 2, 2, 3);
        mining[3] = Rocks(0, 0, 1, 0, 2, 0);
        mining.Remove(2);
        mining[4] = Rocks(2, 1, 1, 3, 0, 0, 2, 2, 1, 0, 0, 1);
        mining[1] = Rocks(1, 1, 0, 2, 2, 3, 1, 0, 0, 0, 2, 2);
        Write(Path.Combine(dir, "stock_mininglayoutdic.bin"), mining);

        var branch = new Dictionary<int, List<BranchAdventureSeri>>();
        branch.Add(1, new List<BranchAdventureSeri>());
        branch[1].Add(new BranchAdventureSeri(17001, 0));
        branch.Add(2, new List<BranchAdventureSeri>());
        branch[2].Add(new BranchAdventureSeri(17003, 0));
        branch[1][0].state = 1;
        branch[1].Add(new BranchAdventureSeri(17002, 0));
        branch[1][1].state = 1;
        Write(Path.Combine(dir, "stock_branchadventuredic.bin"), branch);
    }
}
