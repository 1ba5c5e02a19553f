import { describe, expect, it } from 'vitest';
import { appointmentPinColour, pinMarkup, PIN_COLOURS } from './pins';
import { appointmentPopup, leadPopup, popupStart } from './popup';
import { leadMapNote } from './texts';
import { tileUrlTemplate } from './tiles';
import { drawable, homePoint, mapView } from './view';

describe('map view', () => {
  it.each([
    ['no points and no home', [], null, { center: [39.7392, -104.9903], zoom: 10 }],
    ['a home point only', [], { lat: 40, lng: -105 }, { center: [40, -105], zoom: 11 }],
    [
      'the mean of the points',
      [
        { lat: 40, lng: -104 },
        { lat: 41, lng: -106 },
      ],
      { lat: 1, lng: 1 },
      { center: [40.5, -105], zoom: 11 },
    ],
    [
      'a text latitude ignored',
      [
        { lat: '40', lng: -104 },
        { lat: 41, lng: -106 },
      ],
      null,
      { center: [41, -106], zoom: 11 },
    ],
    ['latitude 0 kept', [{ lat: 0, lng: 10 }], null, { center: [0, 10], zoom: 11 }],
    ['NaN ignored', [{ lat: Number.NaN, lng: 10 }], null, { center: [39.7392, -104.9903], zoom: 10 }],
  ])('centres on %s', (_, points, home, view) => expect(mapView(points, home)).toEqual(view));

  it.each([
    [
      'the service area',
      { service_area_lat: 38, service_area_lng: -100 },
      { lat: 39, lng: -104 },
      { lat: 38, lng: -100 },
    ],
    ['the saved centre without it', {}, { lat: 39, lng: -104 }, { lat: 39, lng: -104 }],
    ['the saved centre for a text area', { service_area_lat: '38', service_area_lng: -100 }, null, null],
    ['a zero area', { service_area_lat: 0, service_area_lng: 0 }, null, { lat: 0, lng: 0 }],
    ['nothing', undefined, undefined, null],
  ])('takes %s as home', (_, settings, saved, home) => expect(homePoint(settings, saved)).toEqual(home));

  it('saved centre alone starts at zoom 11', () => {
    expect(mapView([], homePoint({}, { lat: 39.1, lng: -104.2 }))).toEqual({ center: [39.1, -104.2], zoom: 11 });
  });

  it('draws only points with two finite coordinates', () => {
    expect(
      drawable([{ id: 'a', lat: 1, lng: 2 }, { id: 'b', lat: null, lng: 2 }, { id: 'c' }]).map((p) => p.id),
    ).toEqual(['a']);
  });
});

describe('pins and popups', () => {
  it.each([
    [{ no_show_risk: 0.4 }, PIN_COLOURS.mayNotShow],
    [{ no_show_risk: 0, status: 'cancelled' }, PIN_COLOURS.highRisk],
    [{ no_show_risk: 0.7 }, PIN_COLOURS.highRisk],
    [{ no_show_risk: 0.39 }, PIN_COLOURS.confirmed],
    [{ no_show_risk: 'high' }, PIN_COLOURS.confirmed],
  ])('colours %j as %s', (point, colour) => expect(appointmentPinColour(point)).toBe(colour));

  it('puts only a colour of its own into the pin', () => {
    expect(pinMarkup('#fb7185')).toContain('background:#fb7185');
    expect(pinMarkup('red;background:url(x)')).not.toContain('url(');
  });

  it('writes the appointment popup with value and risk', () => {
    expect(
      appointmentPopup(
        {
          id: 'a',
          customer_name: 'Ann',
          service: 'Leak repair',
          address: '1 Main St',
          starts_at: '2026-03-10T20:30:00Z',
          no_show_risk: 0.4,
          estimated_value_cents: 125_049,
        },
        'en-US',
        'America/Chicago',
      ),
    ).toEqual({
      title: 'Ann · Leak repair',
      lines: ['1 Main St', 'Tue 3:30 PM', 'Est. value $1,250', 'No-show risk 40%'],
    });
    expect(appointmentPopup({ id: 'b', customer_name: 'Bo', no_show_risk: 0.2 }).lines).toEqual([]);
    expect(popupStart('soon')).toBe('');
  });

  it('writes the lead popup with the phone formatted', () => {
    expect(leadPopup({ lead_id: 'l', business_name: 'Acme', city: 'Denver', phone: '13035550100' })).toEqual({
      title: 'Acme',
      lines: ['Denver', '(303) 555-0100'],
    });
  });

  it.each([
    [0, false, { lat: 1, lng: 1 }, "Maps scrape isn't live on this brain.", 'Centered on your saved service area. CSV'],
    [2, undefined, null, 'These leads have no coordinates yet.', 'The map stays empty'],
    [0, true, null, 'No mapped prospects yet.', 'Pick your service location'],
  ])('notes %i leads, ready %j', (count, ready, home, headline, footer) => {
    const note = leadMapNote(count, ready, home);
    expect(note.headline).toBe(headline);
    expect(note.footer.startsWith(footer)).toBe(true);
  });

  it('asks the tile domain of the deployment', () => {
    expect(tileUrlTemplate('tile.example.test')).toBe('https://{s}.tile.example.test/{z}/{x}/{y}.png');
  });
});
