import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import type { IndustryOption } from '@/lib/business/industry-filter';
import { IndustryPicker, type IndustryPickerProps } from './industry-picker';

const CATALOGUE: IndustryOption[] = [
  {
    slug: 'plumbing',
    label: 'Plumbing',
    category: 'home_services',
    categoryLabel: 'Home services',
    needsDescription: false,
  },
  { slug: 'dental', label: 'Dental', category: 'health', categoryLabel: 'Health', needsDescription: false },
  { slug: 'other', label: 'Other', category: 'other', categoryLabel: 'Other', needsDescription: true },
];

const render = (props: Partial<IndustryPickerProps>) =>
  renderToStaticMarkup(<IndustryPicker value="" onChange={() => {}} industries={CATALOGUE} {...props} />);

describe('IndustryPicker', () => {
  it('offers "Select industry…" first, then one group per category', () => {
    const html = render({ variant: 'select' });
    expect(html).toMatch(
      /<select[^>]*><option value="" selected="">Select industry…<\/option><optgroup label="Home services">/,
    );
    expect([...html.matchAll(/<optgroup label="([^"]+)">/g)].map((m) => m[1])).toEqual([
      'Home services',
      'Health',
      'Other',
    ]);
    expect(html).toContain('<option value="dental">Dental</option>');
  });

  it('shows an unknown stored slug as none', () => {
    expect(render({ value: 'dentist' })).toContain('<option value="" selected="">Select industry…');
    expect(render({ value: 'dental' })).toContain('<option value="dental" selected="">Dental');
  });

  it.each([
    ['other with a handler', { value: 'other', onDescriptionChange: () => {} }, true],
    ['other without a handler', { value: 'other' }, false],
    ['an industry without the need', { value: 'dental', onDescriptionChange: () => {} }, false],
    ['the list variant with other', { value: 'other', variant: 'list', onDescriptionChange: () => {} }, true],
  ] as const)('asks for a description for %s: %s', (_name, props, shown) => {
    const html = render(props);
    expect(html.includes('Describe the business')).toBe(shown);
    if (shown) {
      expect(html).toMatch(/<textarea[^>]*rows="3"[^>]*maxLength="500"/);
      expect(html).toContain('placeholder="What do you do? Ruvo uses this to answer generically until you add facts."');
    }
  });

  it('lists every industry under its category with the picked one selected', () => {
    const html = render({ variant: 'list', value: 'dental' });
    expect(html).toContain('placeholder="Search industries…"');
    expect(html).toContain('role="listbox"');
    expect([...html.matchAll(/role="group" aria-label="([^"]+)"/g)].map((m) => m[1])).toEqual([
      'Home services',
      'Health',
      'Other',
    ]);
    expect([...html.matchAll(/aria-selected="true"[^>]*data-slug="([^"]+)"/g)].map((m) => m[1])).toEqual(['dental']);
  });
});
