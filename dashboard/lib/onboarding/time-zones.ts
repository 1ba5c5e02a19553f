// The time zone of a US state, by its full name (with or without spaces) or its two-letter code, in any case.

const ZONES: readonly [zone: string, states: readonly [name: string, code: string][]][] = [
  [
    'America/New_York',
    [
      ['Connecticut', 'CT'],
      ['Delaware', 'DE'],
      ['Florida', 'FL'],
      ['Georgia', 'GA'],
      ['Kentucky', 'KY'],
      ['Maine', 'ME'],
      ['Maryland', 'MD'],
      ['Massachusetts', 'MA'],
      ['New Hampshire', 'NH'],
      ['New Jersey', 'NJ'],
      ['New York', 'NY'],
      ['North Carolina', 'NC'],
      ['Ohio', 'OH'],
      ['Pennsylvania', 'PA'],
      ['Rhode Island', 'RI'],
      ['South Carolina', 'SC'],
      ['Vermont', 'VT'],
      ['Virginia', 'VA'],
      ['West Virginia', 'WV'],
      ['District of Columbia', 'DC'],
    ],
  ],
  [
    'America/Chicago',
    [
      ['Alabama', 'AL'],
      ['Arkansas', 'AR'],
      ['Illinois', 'IL'],
      ['Iowa', 'IA'],
      ['Kansas', 'KS'],
      ['Louisiana', 'LA'],
      ['Minnesota', 'MN'],
      ['Mississippi', 'MS'],
      ['Missouri', 'MO'],
      ['Nebraska', 'NE'],
      ['North Dakota', 'ND'],
      ['Oklahoma', 'OK'],
      ['South Dakota', 'SD'],
      ['Tennessee', 'TN'],
      ['Texas', 'TX'],
      ['Wisconsin', 'WI'],
    ],
  ],
  [
    'America/Denver',
    [
      ['Colorado', 'CO'],
      ['Montana', 'MT'],
      ['New Mexico', 'NM'],
      ['Utah', 'UT'],
      ['Wyoming', 'WY'],
    ],
  ],
  [
    'America/Los_Angeles',
    [
      ['California', 'CA'],
      ['Nevada', 'NV'],
      ['Oregon', 'OR'],
      ['Washington', 'WA'],
    ],
  ],
  ['America/Phoenix', [['Arizona', 'AZ']]],
  ['America/Anchorage', [['Alaska', 'AK']]],
  ['Pacific/Honolulu', [['Hawaii', 'HI']]],
  ['America/Boise', [['Idaho', 'ID']]],
  ['America/Indiana/Indianapolis', [['Indiana', 'IN']]],
  ['America/Detroit', [['Michigan', 'MI']]],
];

const STATE_ZONES: ReadonlyMap<string, string> = new Map(
  ZONES.flatMap(([zone, states]) =>
    states.flatMap(([name, code]) => {
      const lower = name.toLowerCase();
      return [lower, lower.replaceAll(' ', ''), code.toLowerCase()].map((key) => [key, zone] as const);
    }),
  ),
);

/** The zone of a state, or undefined for a blank or unknown one. */
export function stateTimeZone(state: string | null | undefined): string | undefined {
  if (typeof state !== 'string') return undefined;
  return STATE_ZONES.get(state.trim().toLowerCase());
}
