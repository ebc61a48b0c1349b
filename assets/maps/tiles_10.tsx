<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_10" tilecount="284" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_10.png" width="1344" height="672" />
 <tile id="76">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="78">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="79">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="82">
  <properties>
   <property name="drawn" value="0,0,32,32" />
  </properties>
 </tile>
 <tile id="85">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="87">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="88">
  <properties>
   <property name="drawn" value="44,48,8,4" />
  </properties>
 </tile>
 <tile id="91">
  <properties>
   <property name="drawn" value="0,0,12,8" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="96">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="100">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="106">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="111">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="119">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="123">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="131">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="143">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="149">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="152">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="163">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="166">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="167">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="168">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="169">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="170">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="171">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="172">
  <properties>
   <property name="drawn" value="48,0,4,52" />
  </properties>
 </tile>
 <tile id="173">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="174">
  <properties>
   <property name="drawn" value="48,14,4,38" />
  </properties>
 </tile>
 <tile id="175">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="176">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="177">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="178">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="179">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="180">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="181">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="182">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="183">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="185">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="186">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="187">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="188">
  <properties>
   <property name="drawn" value="0,0,52,16" />
  </properties>
 </tile>
 <tile id="189">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="190">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="191">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="192">
  <properties>
   <property name="drawn" value="0,0,52,18" />
  </properties>
 </tile>
 <tile id="193">
  <properties>
   <property name="drawn" value="30,34,22,18" />
  </properties>
 </tile>
 <tile id="194">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="195">
  <properties>
   <property name="drawn" value="42,48,10,4" />
  </properties>
 </tile>
 <tile id="196">
  <properties>
   <property name="drawn" value="0,48,30,4" />
  </properties>
 </tile>
 <tile id="197">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="198">
  <properties>
   <property name="drawn" value="0,0,30,52" />
  </properties>
 </tile>
 <tile id="199">
  <properties>
   <property name="drawn" value="44,38,8,14" />
  </properties>
 </tile>
 <tile id="200">
  <properties>
   <property name="drawn" value="0,38,26,14" />
  </properties>
 </tile>
 <tile id="201">
  <properties>
   <property name="drawn" value="44,0,8,10" />
  </properties>
 </tile>
 <tile id="202">
  <properties>
   <property name="drawn" value="0,0,26,14" />
  </properties>
 </tile>
 <tile id="203">
  <properties>
   <property name="drawn" value="44,42,8,10" />
  </properties>
 </tile>
 <tile id="204">
  <properties>
   <property name="drawn" value="0,42,30,10" />
  </properties>
 </tile>
 <tile id="205">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="206">
  <properties>
   <property name="drawn" value="0,0,30,52" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="0,46,52,6" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="209">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="210">
  <properties>
   <property name="drawn" value="0,0,12,52" />
  </properties>
 </tile>
 <tile id="211">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="drawn" value="48,46,4,6" />
  </properties>
 </tile>
 <tile id="220">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="221">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="222">
  <properties>
   <property name="drawn" value="0,46,4,6" />
  </properties>
 </tile>
 <tile id="223">
  <properties>
   <property name="drawn" value="46,0,6,28" />
  </properties>
 </tile>
 <tile id="224">
  <properties>
   <property name="drawn" value="0,0,52,32" />
  </properties>
 </tile>
 <tile id="225">
  <properties>
   <property name="drawn" value="0,0,52,32" />
  </properties>
 </tile>
 <tile id="226">
  <properties>
   <property name="drawn" value="0,0,6,28" />
  </properties>
 </tile>
 <tile id="227">
  <properties>
   <property name="drawn" value="44,32,8,20" />
  </properties>
 </tile>
 <tile id="228">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="229">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="230">
  <properties>
   <property name="drawn" value="0,32,8,20" />
  </properties>
 </tile>
 <tile id="231">
  <properties>
   <property name="drawn" value="46,0,6,2" />
  </properties>
 </tile>
 <tile id="232">
  <properties>
   <property name="drawn" value="0,0,52,2" />
  </properties>
 </tile>
 <tile id="233">
  <properties>
   <property name="drawn" value="0,0,6,2" />
  </properties>
 </tile>
 <tile id="234">
  <properties>
   <property name="drawn" value="20,14,32,38" />
  </properties>
 </tile>
 <tile id="235">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="0,12,36,40" />
  </properties>
 </tile>
 <tile id="237">
  <properties>
   <property name="drawn" value="6,0,46,52" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="0,0,46,52" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="10,0,42,30" />
  </properties>
 </tile>
 <tile id="242">
  <properties>
   <property name="drawn" value="0,0,44,30" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="12,0,32,52" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="10,22,32,30" />
  </properties>
 </tile>
 <tile id="245">
  <properties>
   <property name="drawn" value="16,4,36,48" />
  </properties>
 </tile>
 <tile id="247">
  <properties>
   <property name="drawn" value="0,4,36,48" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="16,0,36,52" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="0,0,36,52" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="16,0,36,52" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="0,0,36,52" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="20,50,6,2" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="50,48,2,4" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="0,0,40,52" />
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="drawn" value="30,0,22,52" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="18,0,20,44" />
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="drawn" value="20,0,14,52" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="16,26,20,26" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="8,0,36,52" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="8,0,36,52" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="0,2,52,50" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="10,0,32,52" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="2,28,48,24" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="26,42,24,10" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="4,0,46,52" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="6,6,38,46" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="26,48,10,4" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="8,0,36,52" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="4,14,44,38" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="4,4,46,48" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="6,0,40,52" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="10,0,34,32" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="8,0,36,52" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="10,0,30,20" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="6,4,40,48" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="0,4,52,32" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="6,8,40,36" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="4,8,44,36" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="4,10,42,32" />
  </properties>
 </tile>
</tileset>
