// Writes the golden "TIMERSDIC" stream (Dictionary<int, KoroGame.Timer>) with a real .NET
// binary formatter. Build it as the assembly "Snoutfield" so the stream names the game's
// library, then run it with the folder to write into:
//   mcs -out:/tmp/Snoutfield.exe tests/golden/state/timers_MakeGolden.cs
//   mono /tmp/Snoutfield.exe tests/golden/state
// The dictionary is built by the same steps as the timer test runs on TimerModule (the clock
// set to 2026-03-14 10:00:00 local): four timers added, one removed, one added into its place,
// and the first timer's two finished cycles consumed 150 s later.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

namespace KoroGame {
    [Serializable]
    public class Timer {
        public int timerID;
        public int itemID;
        public DateTime timeStart;
        public int timeNeed;
        public int count;
        public bool auto;
        public int deleteTimesCount;

        public Timer(int itemID, DateTime timeStart, int timeNeed, int count, bool auto) {
            this.itemID = itemID;
            this.timeStart = timeStart;
            this.timeNeed = timeNeed;
            this.count = count;
            this.auto = auto;
            this.deleteTimesCount = 0;
        }
    }
}

static class MakeGolden {
    static void Main(string[] args) {
        string dir = args.Length > 0 ? args[0] : ".";
        var now = new DateTime(2026, 3, 14, 10, 0, 0, DateTimeKind.Local);

        var dic = new Dictionary<int, KoroGame.Timer>();
        dic.Add(301, new KoroGame.Timer(1001, now, 60, 3, true));
        dic.Add(22005, new KoroGame.Timer(22005, now.AddSeconds(-30), 600, 1, false));
        dic.Add(9001, new KoroGame.Timer(0, now, 3600, 1, true));
        dic.Add(17001, new KoroGame.Timer(3002, now, 45, 2, false));
        dic.Remove(22005);
        dic.Add(402, new KoroGame.Timer(2002, now, 120, 5, true));

        KoroGame.Timer first = dic[301];
        first.count -= 2;
        first.deleteTimesCount += 2;
        first.timeStart = first.timeStart.AddSeconds(120);

        var stream = new MemoryStream();
        new BinaryFormatter().Serialize(stream, dic);
        File.WriteAllBytes(Path.Combine(dir, "timers_dic.bin"), stream.ToArray());
    }
}
