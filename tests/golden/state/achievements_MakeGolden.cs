// Writes the golden "ACHIEVEMENTDATADIC" stream (Dictionary<AchievementType, int>, counter kind
// to value) with a real .NET binary formatter. Build it as the assembly "Snoutfield" so the
// stream names the game's library, then run it with the folder to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/state/achievements_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/state
// The counters follow the same reports as the achievement golden test makes: a kind reported
// for the first time enters with 0, then takes its new value (the highest level, or the sum).
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public enum AchievementType {
    farmLandCount, fishFarmingLandCount, lumberingLandCount, miningLandCount, levelCrop, levelFish,
    levelWood, levelOre, levelWeapon, levelShield, levelTool, technologyCount, warTechnologyCount,
    pigCount, coinCostCount, exploreProgress, tradeCount
}

static class MakeGolden {
    static Dictionary<AchievementType, int> dic = new Dictionary<AchievementType, int>();

    static void Report(AchievementType type, int num, bool highest) {
        if (!dic.ContainsKey(type)) dic.Add(type, 0);
        dic[type] = highest ? Math.Max(dic[type], num) : dic[type] + num;
    }

    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";
        Report(AchievementType.levelCrop, 3, true);
        Report(AchievementType.coinCostCount, 100, false);
        Report(AchievementType.levelCrop, 2, true);
        Report(AchievementType.tradeCount, 1, false);
        Report(AchievementType.coinCostCount, 50, false);
        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, dic);
        File.WriteAllBytes(Path.Combine(dir, "achievements_achievementdatadic.bin"), stream.ToArray());
    }
}
